#pragma once

#include "platform/scene/scene_object.h"

namespace tactics {

// A copy is deep: descendants, components and their stored fields. References within the tree
// point into the copy. It keeps the active flag and the local placement, is named with "(Clone)",
// and wakes within the call.

/// At the top of the active scene, or below `parent`.
Handle<SceneObject> Instantiate(const SceneObject& original, Handle<SceneObject> parent = nullptr,
                                bool keepWorldPlacement = false);
/// At a place in the world, which it has by the time it wakes.
Handle<SceneObject> Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                Handle<SceneObject> parent = nullptr);

/// The copy alone: in the dormant scene, asleep and under the original's name.
SceneObject& CopyAsleep(const SceneObject& original);

}  // namespace tactics
