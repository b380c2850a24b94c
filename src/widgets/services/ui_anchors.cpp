/*
 * Builds a skeletal figure from a resource found by name, hangs it below the manager's
 * Parent_Transform and returns its component, keeping no record of it here.
 */
#include "widgets/services/ui_anchors.h"

#include "platform/animation/skeleton_components.h"
#include "platform/animation/skeleton_data.h"
#include "platform/assets/package.h"

namespace tactics {

Handle<SkeletonAnimation> UISpineManager::LoadDynamicPlavoArmatureComponent(
    const std::string& name) {
    const std::string resource = name + "_SkeletonData";
    const Ref<SkeletonData> data = LoadResource<SkeletonData>(resource);
    // Checked before the object is created, so a missing resource leaves no empty object in the
    // scene.
    if (!data) {
        throw Error("there is no skeleton resource \"{}\"", resource);
    }
    const Handle<SceneObject> object = SceneObject::Create(name);
    const Handle<SkeletonAnimation> figure = object->AddComponent<SkeletonAnimation>(
        [&](SkeletonAnimation& added) { added.skeletonData = data; });
    object->SetParent(Parent_Transform, false);
    object->SetLocalPosition({0, -100, 0});
    object->SetLocalScale(Vector3(50));
    return figure;
}

}  // namespace tactics
