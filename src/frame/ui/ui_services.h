#pragma once

#include "platform/core/list.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace tactics {

/// Gives every renderer below its object one sorting order, so that effects shown over a form
/// keep their place among its layers.
class UIDepth : public Component {
public:
    int SortingOrder = 0;

    void OnStart() override { SetDepth(); }

    /// On the object and its active descendants; then starts the object's own particle system.
    void SetDepth();
    void SetDepthOrder(int pOrder);
};

/// Tap feedback: at every press of the primary pointer it shows a copy of its effect there for a
/// second, and plays the click sound.
class ClickEffect : public Component {
public:
    /// Shown copies go below it; the pointer is turned into its space.
    Handle<RectTransform> EffParent;
    /// The camera that draws `EffParent`.
    Handle<Camera> UICamera;
    /// The last pointer position in the space of `EffParent`.
    Vector2 point{0};
    /// The template, inactive under `EffParent`.
    Handle<SceneObject> effectGo;
    /// Free copies, oldest first.
    List<Handle<SceneObject>> EffPools;
    /// Shown copies, oldest first.
    List<Handle<SceneObject>> WaitDestory;
    /// Local Euler angles of a shown copy.
    Vector3 er{0};

    void OnWake() override { er = Vector3(-90, 0, 0); }
    void OnLateStep() override;

    /// Destroys the template before, and parents the new one under `EffParent`, hidden.
    void SetClickGameObject(Handle<SceneObject> clickeff);
    /// The oldest free copy, or a new one; none without a template.
    Handle<SceneObject> GetEff();
    /// Frees the oldest shown copy.
    void DestoryEff();

private:
    void Free(const Handle<SceneObject>& copy);
};

}  // namespace tactics
