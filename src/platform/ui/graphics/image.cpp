/*
 * Builds the meshes of pictures: whole, cut into nine slices, or partly filled as a bar or a fan.
 * OnRefresh compares the settings with those last seen and marks the mesh, and where needed the
 * layout, as out of date. OnPopulateMesh then picks the shape. The shapes are worked out in
 * fractions from 0 to 1, which are applied alike to the area and to the texture coordinates, so
 * that both stay in step.
 */
#include "platform/ui/graphics/image.h"

#include <glm/common.hpp>

namespace tactics {
namespace {

/// The part of `whole` between two fractions of it.
Rect PartOf(Rect whole, Vector2 from, Vector2 to) {
    // With x 10 and width 200, the part from 0.25 to 0.75 starts at 60 and is 100 wide.
    const Vector2 low = whole.Min() + whole.Size() * from;
    const Vector2 size = whole.Size() * (to - from);
    return {low.x, low.y, size.x, size.y};
}

}  // namespace

void Image::OnRefresh() {
    Graphic::OnRefresh();
    const ImageLook& look = *this;
    if (seen_ != look) {
        // Only these three decide what Measure returns from the image's own settings; the others
        // change the mesh but not the layout.
        if (seen_.sprite != sprite || seen_.overrideSprite != overrideSprite ||
            seen_.mode != mode) {
            MarkLayoutDirty(Owner());
        }
        seen_ = look;
        SetVerticesDirty();
    }
}

float Image::UnitsPerPixel() const {
    // Needs a shown sprite, which every caller checks first. With 100 reference pixels and a
    // sprite of 50 pixels per unit, one pixel takes 2 units.
    return ReferencePixelsPerUnit() / ShownSprite()->PixelsPerUnit();
}

void Image::SetNativeSize() {
    if (ShownSprite()) {
        ResizeTo(ShownSprite()->Area().Size() * UnitsPerPixel());
    }
}

LayoutSizes Image::Measure(int axis) {
    const Ref<Sprite>& shown = ShownSprite();
    if (!shown) {
        return {};
    }
    // The border holds the low sides in x and y and the high sides in z and w, so axis + 2 is the
    // opposite side. A sliced image asks only for room for its borders: 12 and 8 make 20 pixels.
    const float pixels = mode == ImageMode::Sliced ? shown->border[axis] + shown->border[axis + 2]
                                                   : shown->Area().Size()[axis];
    return {.preferred = pixels * UnitsPerPixel()};
}

Rect Image::ShownArea() const {
    const Rect area = Rectangle().GetRect();
    if (!preserveAspect || !ShownSprite()) {
        return area;
    }
    const Vector2 stretch = area.Size() / ShownSprite()->Area().Size();
    // An area without width or height would lead to a division by zero below.
    if (!(stretch.x > 0 && stretch.y > 0)) {
        return area;
    }
    const Vector2 share = std::min(stretch.x, stretch.y) / stretch;
    // The room left over is shared out by the pivot. A 50 by 50 sprite in a 200 by 100 area
    // stretches by (4, 2), so its share is (0.5, 1); with a centred pivot it runs from 0.25 to
    // 0.75 across, which is 100 by 100.
    const Vector2 from = (1.0f - share) * Rectangle().Pivot();
    return PartOf(area, from, from + share);
}

void Image::OnPopulateMesh(Geometry& mesh) {
    const Ref<Sprite>& shown = ShownSprite();
    texture_ = shown ? shown->GetTexture() : nullptr;
    const Rect uv = shown ? shown->Uv() : kWholeTexture;
    // Without a sprite a sliced image becomes a plain quad. A filled one at 0 adds nothing, and
    // Draw skips the empty mesh.
    if (mode == ImageMode::Sliced && shown) {
        AddSlices(mesh, *shown);
    } else if (mode != ImageMode::Filled || fillAmount >= 1) {
        mesh.AddQuad(ShownArea(), uv, Color32::From(color));
    } else if (fillAmount > 0) {
        fillMethod == FillMethod::Radial ? AddFan(mesh, ShownArea(), uv)
                                         : AddBar(mesh, ShownArea(), uv);
    }
}

void Image::AddSlices(Geometry& mesh, const Sprite& shown) const {
    const Rect area = Rectangle().GetRect();
    const Vector2 low(shown.border.x, shown.border.y);
    const Vector2 high(shown.border.z, shown.border.w);
    // Borders that do not fit shrink until they meet.
    const Vector2 span = glm::max(area.Size() / UnitsPerPixel(), glm::max(low + high, 1e-6f));
    const Vector2 pixels = glm::max(shown.Area().Size(), 1e-6f);
    // At one unit per pixel, borders of 20 and 30 in a width of 100 cut at 0.2 and 0.7. In a width
    // of 40 the span stays 50, so both cuts fall on 0.4 and the middle column vanishes.
    const Vector2 cuts[] = {Vector2(0), low / span, 1.0f - high / span, Vector2(1)};
    // The same borders measured against the sprite's own size, so the corners show the same pixels
    // at any size of the area.
    const Vector2 uvCuts[] = {Vector2(0), low / pixels, 1.0f - high / pixels, Vector2(1)};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const Rect slice = PartOf(area, {cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y});
            if (slice.width > 0 && slice.height > 0 && (fillCenter || x != 1 || y != 1)) {
                const Rect uv = PartOf(shown.Uv(), {uvCuts[x].x, uvCuts[y].y},
                                       {uvCuts[x + 1].x, uvCuts[y + 1].y});
                mesh.AddQuad(slice, uv, Color32::From(color));
            }
        }
    }
}

void Image::AddBar(Geometry& mesh, Rect area, Rect uv) const {
    const int axis = fillMethod == FillMethod::Vertical ? kVertical : kHorizontal;
    Vector2 from(0);
    Vector2 to(1);
    // An origin that does not belong to the axis fills from the low end. From the right, an amount
    // of 0.3 covers 0.7 to 1.
    if (fillOrigin == (axis == kVertical ? FillOrigin::Top : FillOrigin::Right)) {
        from[axis] = 1 - fillAmount;
    } else {
        to[axis] = fillAmount;
    }
    mesh.AddQuad(PartOf(area, from, to), PartOf(uv, from, to), Color32::From(color));
}

// Expects an empty mesh, because its indices count from 0, and an amount between 0 and 1.
void Image::AddFan(Geometry& mesh, Rect area, Rect uv) const {
    const auto addVertex = [&](Vector2 at) {
        mesh.vertices.push_back(
            {{area.Min() + area.Size() * at, 0}, Color32::From(color), uv.Min() + uv.Size() * at});
    };
    // Angles count in eighths of a turn, so that every corner falls on a whole number.
    const float start = fillOrigin == FillOrigin::Right    ? 0
                        : fillOrigin == FillOrigin::Top    ? 2
                        : fillOrigin == FillOrigin::Bottom ? 6
                                                           : 4;
    const float sweep = fillAmount * 8;
    addVertex(Vector2(0.5f));
    // One step for each eighth begun, the last cut short: an amount of 0.3 sweeps 2.4 eighths,
    // giving rim points at 0, 1, 2 and 2.4 and three triangles.
    for (uint32_t i = 0; static_cast<float>(i) < sweep + 1; ++i) {
        const float turned = std::min(static_cast<float>(i), sweep);
        const float angle = (start + (fillClockwise ? -turned : turned)) * kPi / 4;
        const Vector2 way(std::cos(angle), std::sin(angle));
        // Dividing by the longer side pushes the point out to the edge of the square: straight
        // right gives (1, 0.5), and 45 degrees gives the corner (1, 1).
        addVertex(0.5f + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
        if (i > 0) {
            // Vertex 0 is the centre, so rim point i is vertex i + 1 and the one before it is
            // vertex i.
            mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
        }
    }
}

void RawImage::OnRefresh() {
    Graphic::OnRefresh();
    // The texture is not compared, as the mesh holds only its coordinates.
    if (Update(seenUv_, uvRect)) {
        SetVerticesDirty();
    }
}

void RawImage::OnPopulateMesh(Geometry& mesh) {
    mesh.AddQuad(Rectangle().GetRect(), uvRect, Color32::From(color));
}

void RawImage::SetNativeSize() {
    if (texture) {
        // Counts only the part shown: a 256 by 256 texture with a uvRect of 0.5 by 1 gives 128 by
        // 256.
        ResizeTo(texture->Size() * uvRect.Size());
    }
}

}  // namespace tactics
