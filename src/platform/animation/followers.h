#pragma once

#include "platform/animation/skeleton_components.h"
#include "platform/render/camera.h"

namespace tactics {

/// Gives a skeleton's bones objects of their own: child objects named after the bones, nested as
/// the bones are, that follow them in position, rotation and scale after the skeleton is posed. Put
/// things under one of them to carry them with that bone.
class SkeletonBones : public Component {
public:
    /// The objects already there, by bone; the spawn makes the rest.
    List<Handle<SceneObject>> boneObjects;

    /// Makes the missing objects under this object, for the skeleton component beside it, and
    /// places them at once. Throws when there is no built skeleton here.
    void SpawnHierarchy();
    void OnLateStep() override;

private:
    SkeletonFigure* Figure() const;
    void Follow();
};

/// Turns its object to face the way that a camera looks, so a flat figure shows its front.
class Billboard : public Component {
public:
    /// None: the main camera.
    Handle<Camera> targetCamera;

    void OnLateStep() override;
    /// At once, without waiting for the frame's end.
    void Face();
};

}  // namespace tactics
