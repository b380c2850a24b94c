/*
 * Flattens the objects below a canvas into a list of steps and replays it, to draw them or to find
 * graphics on a ray. Gather rebuilds the list only when the tree version or the root's density has
 * changed, and both Draw and CollectGraphicsOn call it before they read the steps. Group alphas
 * are read anew in each Draw, so a fade needs no new list.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/masks.h"

namespace tactics {

void Canvas::Gather() {
    if (!IsDrawnByItself()) {
        steps_.clear();
        groups_.clear();
        // Without a version the next Gather is sure to build the list again once the canvas draws
        // by itself.
        gatheredVersion_.reset();
        return;
    }
    const Canvas& root = RootCanvas();
    // Runs before the tree check and not behind its ||, where a changed tree would skip it and
    // GatherFrom would hand out the old density.
    const bool isRescaled =
        Update(gatheredDensity_, {root.scaleFactor, root.referencePixelsPerUnit});
    if (Update(gatheredVersion_, {Owner().TreeVersion()}) || isRescaled) {
        steps_.clear();
        groups_.clear();
        GatherFrom(Owner(), -1);
    }
}

void Canvas::GatherFrom(const SceneObject& object, int group) {
    if (const Canvas* inner = &object == &Owner() ? nullptr : object.FindComponent<Canvas>()) {
        // An overriding canvas lists its own graphics, and a disabled one hides them. Any other
        // inner canvas has its graphics merged into this list.
        if (inner->overridesSorting_ || !inner->IsEnabled()) {
            return;
        }
    }
    if (const auto* own = FindRunning<CanvasGroup>(object)) {
        groups_.push_back({own, group});
        // An index stays valid when the vector grows, where a pointer might not. Parents are
        // entered before their children.
        group = static_cast<int>(groups_.size()) - 1;
    }
    Graphic* graphic = FindRunning<Graphic>(object);
    const Mask* mask = graphic ? FindRunning<Mask>(object) : nullptr;
    RectMask* clip = FindRunning<RectMask>(object);
    if (graphic) {
        graphic->SetDensity(gatheredDensity_.x, gatheredDensity_.y);
        steps_.push_back({Step::Kind::Draw, graphic, group, mask && !mask->showMaskGraphic});
    }
    if (mask) {
        steps_.push_back({Step::Kind::PushMask, graphic, group});
    }
    if (clip) {
        steps_.push_back({Step::Kind::PushClip, clip, group});
    }
    for (const auto& child : object.ChildrenInPlace()) {
        if (child->IsActiveSelf()) {
            GatherFrom(*child, group);
        }
    }
    // Pops run in the reverse order of the pushes, so clip and mask nest around the children. The
    // object's own graphic comes before both and is not cut by them.
    if (clip) {
        steps_.push_back({Step::Kind::PopClip, clip, group});
    }
    if (mask) {
        steps_.push_back({Step::Kind::PopMask, graphic, group});
    }
}

void Canvas::Draw(DrawList& list) {
    Gather();
    float outerAlpha = 1;
    for (const CanvasGroup* group : Above().groups) {
        outerAlpha *= Clamp01(group->alpha);
        if (group->ignoreParentGroups) {
            break;
        }
    }
    const auto alphaOf = [&](int group) { return group < 0 ? outerAlpha : groups_[group].alpha; };
    // One forward pass is enough, as a parent has the lower index. With 0.5 from outside, a group
    // of 0.8 gets 0.4, or 0.8 if it ignores its parents.
    for (Group& entry : groups_) {
        entry.alpha = Clamp01(entry.group->alpha) *
                      (entry.group->ignoreParentGroups ? 1 : alphaOf(entry.parent));
    }
    const Material& plain = *Material::BuiltIn(kUiShader);
    for (const Step& step : steps_) {
        const Matrix& toWorld = step.component->Owner().LocalToWorld();
        const auto graphic = [&step] { return static_cast<Graphic*>(step.component); };
        switch (step.kind) {
            case Step::Kind::Draw:
                graphic()->Draw(list, plain, step.isHidden ? 0 : alphaOf(step.group));
                break;
            case Step::Kind::PushClip: {
                const RectTransform* rectangle = step.component->KnownRectangle();
                list.PushClip(rectangle ? rectangle->GetRect() : Rect(), toWorld);
                break;
            }
            case Step::Kind::PopClip:
                list.PopClip();
                break;
            case Step::Kind::PushMask:
                list.PushMask(graphic()->MainTexture(), graphic()->GetMesh(), toWorld);
                break;
            case Step::Kind::PopMask:
                list.PopMask(graphic()->MainTexture(), graphic()->GetMesh(), toWorld);
                break;
        }
    }
}

void Canvas::CollectGraphicsOn(const Ray& ray, std::vector<Handle<Graphic>>& found) {
    Gather();
    for (const Step& step : steps_) {
        // Mask graphics that do not show are tested too, since isHidden plays no part here.
        if (step.kind == Step::Kind::Draw) {
            auto& graphic = static_cast<Graphic&>(*step.component);
            const RectTransform* rectangle =
                graphic.raycastTarget ? graphic.KnownRectangle() : nullptr;
            const auto local = rectangle ? rectangle->RayToLocal(ray) : std::nullopt;
            if (local && rectangle->GetRect().Contains(*local)) {
                found.emplace_back(graphic);
            }
        }
    }
}

}  // namespace tactics
