/*
 * Pairs a texture with a pixel rectangle clipped to it, from which texture coordinates and bounds
 * in units are worked out on each call. Loading takes the picture as a texture and the shape from
 * its sidecar. Both constructors end in the same clipping and check of the scale.
 */
#include "platform/render/sprite.h"

#include "platform/assets/asset_source.h"
#include "platform/reflect/json_mapping.h"

namespace tactics {
namespace {

// Both corners are held within the size before the extent is taken: x -10 and width 30 become x 0
// and width 20. A negative or NaN extent becomes 0.
Rect ClippedTo(Rect area, Vector2 size) {
    const auto inside = [size](Vector2 p) {
        return Vector2(p.x > 0 ? std::min(p.x, size.x) : 0, p.y > 0 ? std::min(p.y, size.y) : 0);
    };
    const Vector2 low = inside(area.Min());
    const Vector2 extent = inside(inside(area.Max()) - low);
    return {low.x, low.y, extent.x, extent.y};
}

constexpr Rect kEverything{0, 0, Texture::kMaxSide, Texture::kMaxSide};

}  // namespace

Sprite::Sprite(Ref<Texture> texture) : Sprite(std::move(texture), kEverything) {}

// The size is asked of the member, since the parameter has been moved from by then.
Sprite::Sprite(Ref<Texture> texture, Rect area, Vector2 pivot, float pixelsPerUnit)
    : pivot(pivot),
      texture_(std::move(texture)),
      area_(ClippedTo(area, texture_->Size())),
      pixelsPerUnit_(pixelsPerUnit) {
    // The negated test refuses NaN as well.
    if (!(pixelsPerUnit > 0)) {
        throw Error("a sprite cannot have {} pixels a unit", pixelsPerUnit);
    }
}

Ref<Asset> Sprite::Load(const AssetFile& file) {
    const Ref<Texture> texture = file.source.Load<Texture>(file.path);
    if (!texture) {
        throw Error("a sprite needs its picture");
    }
    const Json sidecar = Texture::Sidecar(file);
    JsonReader reader;
    Rect area = kEverything;
    Vector2 pivot(0.5f);
    float pixelsPerUnit = 100;
    reader.ReadKey(sidecar, "rect", area);
    reader.ReadKey(sidecar, "pivot", pivot);
    reader.ReadKey(sidecar, "pixelsPerUnit", pixelsPerUnit);
    const Ref<Sprite> sprite = New<Sprite>(texture, area, pivot, pixelsPerUnit);
    reader.ReadKey(sidecar, "border", sprite->border);
    return sprite;
}

// In a texture 200 wide, an area at x 50 with width 100 gives 0.25 and 0.5.
Rect Sprite::Uv() const {
    const Vector2 size = texture_->Size();
    return {area_.x / size.x, area_.y / size.y, area_.width / size.x, area_.height / size.y};
}

Rect Sprite::Bounds() const {
    const Vector2 size = area_.Size() / pixelsPerUnit_;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace tactics
