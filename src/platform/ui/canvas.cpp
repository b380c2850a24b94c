#include "platform/ui/canvas.h"

#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"

namespace tactics {
namespace {

float UsableScale(float scale) {
    return scale > 1e-4f && scale < 1e4f ? scale : 1;
}

}  // namespace

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Service<UiSystem>().Canvases().Add(*this, canvasPlace_);
    Owner().MarkTreeChanged();
    Owner().GetOrAddComponent<RectTransform>();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    Service<UiSystem>().Canvases().Remove(canvasPlace_);
    Owner().MarkTreeChanged();
}

void Canvas::SetOverridesSorting(bool overrides) {
    if (Update(overridesSorting_, overrides)) {
        Owner().MarkTreeChanged();
    }
}

Canvas& Canvas::RootCanvas() const {
    const Handle<SceneObject> parent = Owner().Parent();
    const Handle<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->RootCanvas() : const_cast<Canvas&>(*this);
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
        scale = 2 * halfHeight / rectangle.Size().y;
    }
    const Handle<SceneObject> parent = Owner().Parent();
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
    Owner().SetLocalScale(Vector3(scale / (parent ? UsableScale(parent->WorldScale().y) : 1)));
}

bool Canvas::IsDrawnByItself() const {
    bool isRoot = true;
    for (Handle<SceneObject> above = Owner().Parent(); above; above = above->Parent()) {
        if (const Canvas* outer = above->FindComponent<Canvas>()) {
            if (!overridesSorting_ || !outer->IsEnabled()) {
                return false;
            }
            isRoot = false;
        }
    }
    return isRoot || overridesSorting_;
}

bool Canvas::IsSeenBy(const Camera* camera) const {
    if (!IsDrawnByItself()) {
        return false;
    }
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
            return ratio.x * std::pow(ratio.y / ratio.x, Clamp01(matchWidthOrHeight));
    }
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject* object) {
    Effect effect;
    for (; object; object = object->Parent().Get()) {
        if (const auto* group = FindRunning<CanvasGroup>(*object)) {
            effect.alpha *= Clamp01(group->alpha);
            effect.interactable &= group->interactable;
            effect.blocksRaycasts &= group->blocksRaycasts;
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    return effect;
}

}  // namespace tactics
