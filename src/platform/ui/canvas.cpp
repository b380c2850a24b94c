/*
 * Ties a canvas to the canvases and groups above it, sizes and places the topmost one, and works
 * out scales and group effects. Above caches what it finds on the way up under the scene's
 * ancestry version, and the questions about root, camera, visibility and draw order go through it.
 * The hooks therefore mark the ancestry when canvases or groups come and go, and mark the tree so
 * that lists of graphics are gathered again.
 */
#include "platform/ui/canvas.h"

#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"

namespace tactics {
namespace {

// Scales end up as divisors, so zero, negative, huge and NaN values become 1; NaN fails both
// comparisons.
float UsableScale(float scale) {
    return scale > 1e-4f && scale < 1e4f ? scale : 1;
}

}  // namespace

// The canvases below one that comes or goes, or that is turned on or off, find their root and
// their way of drawing again.
void Canvas::OnWake() {
    SceneObject::MarkAncestryChanged();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Service<UiSystem>().Canvases().Add(*this, canvasPlace_);
    Owner().MarkTreeChanged();
    SceneObject::MarkAncestryChanged();
    Owner().GetOrAddComponent<RectTransform>();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    Service<UiSystem>().Canvases().Remove(canvasPlace_);
    Owner().MarkTreeChanged();
    SceneObject::MarkAncestryChanged();
}

void Canvas::OnDestroy() {
    SceneObject::MarkAncestryChanged();
}

void Canvas::SetOverridesSorting(bool overrides) {
    if (Update(overridesSorting_, overrides)) {
        Owner().MarkTreeChanged();
        // Of the cached ancestries only this canvas's own depends on the flag, so dropping that
        // one is enough and the shared version can stay.
        aboveVersion_.reset();
    }
}

// A live canvas has only active objects above it, so every canvas and group there has woken, and
// each of their comings and goings runs a hook that marks the change. One that is not live may sit
// below an inactive canvas that never woke, so it looks afresh every time.
const Canvas::Ancestry& Canvas::Above() const {
    const uint32_t version = SceneObject::AncestryVersion();
    if (aboveVersion_ == version && IsActiveAndEnabled()) {
        return above_;
    }
    above_.root = const_cast<Canvas*>(this);
    above_.groups.clear();
    bool isInner = false, isPartOfOuter = false;
    for (SceneObject* above = Owner().Parent().Get(); above; above = above->Parent().Get()) {
        if (Canvas* outer = above->FindComponent<Canvas>()) {
            above_.root = outer;
            isInner = true;
            isPartOfOuter |= !overridesSorting_ || !outer->IsEnabled();
        }
        if (const auto* group = FindRunning<CanvasGroup>(*above)) {
            above_.groups.push_back(group);
        }
    }
    // With no canvas above, it draws by itself. Below one, it is left to the outer canvas unless
    // it overrides sorting, and then it draws only while every canvas above is enabled.
    above_.isDrawnByItself = !isPartOfOuter && (!isInner || overridesSorting_);
    aboveVersion_ = IsActiveAndEnabled() ? std::optional(version) : std::nullopt;
    return above_;
}

Canvas& Canvas::RootCanvas() const {
    return *Above().root;
}

Handle<Camera> Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    if (root.renderMode == RenderMode::Overlay) {
        return nullptr;
    }
    return root.worldCamera || root.renderMode == RenderMode::Camera ? root.worldCamera
                                                                     : Camera::Main();
}

void Canvas::Fit() {
    if (renderMode == RenderMode::World || !IsRoot()) {
        return;
    }
    const Handle<Camera> camera = EventCamera();
    const Vector2 pixels = camera ? camera->PixelSize() : Service<Screen>().Size();
    if (const auto* scaler = FindRunning<CanvasScaler>(Owner())) {
        scaleFactor = scaler->ScaleFor(pixels);
    }
    scaleFactor = UsableScale(scaleFactor);
    RectTransform& rectangle = *Owner().GetOrAddComponent<RectTransform>();
    rectangle.SetPivot(Vector2(0.5f));
    // At 1920x1080 pixels and a factor of 1.5 this is 1280x720 units; an overlay then gets the
    // position (960, 540, 0) and the scale 1.5.
    rectangle.SetSize(pixels / scaleFactor);

    Vector3 position(pixels / 2.0f, 0);
    Quaternion rotation;
    float scale = scaleFactor;
    if (camera) {
        const float halfHeight =
            camera->orthographic
                ? camera->orthographicSize
                : planeDistance * std::tan(camera->fieldOfView * kRadiansPerDegree / 2);
        position = camera->Owner().Position() + camera->Owner().Forward() * planeDistance;
        rotation = camera->Owner().Rotation();
        // Makes the rectangle as high as the view at planeDistance, so its size must be set
        // before. An orthographic size of 5 and a height of 720 give 10 / 720, about 0.0139.
        scale = 2 * halfHeight / rectangle.Size().y;
    }
    const Handle<SceneObject> parent = Owner().Parent();
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
    // Only the local scale can be set, so the parent's is divided out: for a wanted 1.5 below a
    // parent of 3 it is 0.5.
    Owner().SetLocalScale(Vector3(scale / (parent ? UsableScale(parent->WorldScale().y) : 1)));
}

bool Canvas::IsSeenBy(const Camera* camera) const {
    if (!IsDrawnByItself()) {
        return false;
    }
    // An overlay has no event camera, so it is seen just when the camera asked about is null.
    return RootCanvas().renderMode == RenderMode::World ? Drawable::IsSeenBy(camera)
                                                        : EventCamera().Get() == camera;
}

DrawOrder Canvas::Order() const {
    return {sortingLayer, sortingOrder, kTransparentQueue, RootCanvas().Owner().Position()};
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) {
        return scaleFactor;
    }
    const Vector2 ratio = screenSize / referenceResolution;
    switch (screenMatch) {
        case ScreenMatch::Expand:
            return std::min(ratio.x, ratio.y);
        case ScreenMatch::Shrink:
            return std::max(ratio.x, ratio.y);
        default:
            // Blends the two ratios by powers rather than by an average: 1 and 4 with a match of
            // 0.5 give 1 * 4^0.5 = 2.
            return ratio.x * std::pow(ratio.y / ratio.x, Clamp01(matchWidthOrHeight));
    }
}

// The tree mark renews the group list of the canvas that draws these objects; the ancestry mark
// renews the groups cached by canvases below.
void CanvasGroup::OnEnable() {
    Owner().MarkTreeChanged();
    SceneObject::MarkAncestryChanged();
}

void CanvasGroup::OnDisable() {
    Owner().MarkTreeChanged();
    SceneObject::MarkAncestryChanged();
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject* object) {
    Effect effect;
    for (; object; object = object->Parent().Get()) {
        if (const auto* group = FindRunning<CanvasGroup>(*object)) {
            effect.alpha *= Clamp01(group->alpha);
            effect.interactable &= group->interactable;
            effect.blocksRaycasts &= group->blocksRaycasts;
            // A group that ignores its parents still counts itself; only those above it are left
            // out. Without it, two groups of 0.5 give 0.25.
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    return effect;
}

}  // namespace tactics
