/*
 * Copies a skeleton's pose onto scene objects, and a camera's rotation onto flat ones.
 * SpawnHierarchy fills boneObjects, where an object's index is its bone's index, and ends with
 * Follow; the late step then repeats Follow. Values go one way, from the bones to the objects, so
 * a change made by hand to a followed object's local transform is overwritten.
 */
#include "platform/animation/followers.h"

namespace tactics {

SkeletonFigure* SkeletonBones::Figure() const {
    if (SkeletonAnimation* world = Owner().FindComponent<SkeletonAnimation>()) {
        return world;
    }
    return Owner().FindComponent<SkeletonGraphic>();
}

void SkeletonBones::SpawnHierarchy() {
    SkeletonFigure* figure = Figure();
    if (!figure || !figure->IsValid()) {
        throw Error("\"{}\" has no skeleton whose bones could be spawned", Owner().Name());
    }
    const Skeleton& skeleton = *figure->GetSkeleton();
    if (!boneObjects) {
        boneObjects = List<Handle<SceneObject>>();
    }
    for (size_t i = 0; i < skeleton.Bones().size(); ++i) {
        const BoneData& bone = *skeleton.Bones()[i].data;
        if (i < static_cast<size_t>(boneObjects.Count()) && boneObjects.At(static_cast<int>(i))) {
            continue;
        }
        // The bone list holds parents before their children, so the parent's object was kept or
        // made by an earlier turn of this loop.
        SceneObject& parent = bone.parent < 0 ? Owner() : *boneObjects.At(bone.parent);
        const Handle<SceneObject> object = SceneObject::Create(bone.name, parent);
        object->SetLayer(Owner().Layer());
        // A gap inside the list is filled in place, so that index and bone keep matching; past the
        // end the object is appended.
        if (i < static_cast<size_t>(boneObjects.Count())) {
            boneObjects[static_cast<int>(i)] = object;
        } else {
            boneObjects.Add(object);
        }
    }
    Follow();
}

void SkeletonBones::OnLateStep() {
    Follow();
}

void SkeletonBones::Follow() {
    SkeletonFigure* figure = Figure();
    if (!figure || !figure->IsValid() || !boneObjects) {
        return;
    }
    const Skeleton& skeleton = *figure->GetSkeleton();
    const bool isWorld = dynamic_cast<SkeletonAnimation*>(figure) != nullptr;
    const float scale = isWorld ? skeleton.Data()->scale : 1;
    Vector2 origin{0};
    if (!isWorld) {
        origin = static_cast<SkeletonGraphic*>(figure)->Rectangle().GetRect().Center();
    }
    // The list may be shorter or longer than the skeleton, so just the part they share is
    // followed.
    const int count = std::min(boneObjects.Count(), static_cast<int>(skeleton.Bones().size()));
    for (int i = 0; i < count; ++i) {
        const Handle<SceneObject> object = boneObjects.At(i);
        if (!object) {
            continue;
        }
        const Bone& bone = skeleton.Bones()[i];
        Vector3 position{bone.x * scale, bone.y * scale, 0};
        float rotation = bone.rotation;
        Vector3 size{bone.scaleX, bone.scaleY, 1};
        // The skeleton's own place and facing go into the root alone; the other objects inherit
        // them from their parents. With skeleton.x 0, scaleX -1, bone.x 20 and scale 0.01, the
        // root stands at origin.x - 0.2.
        if (bone.data->parent < 0) {
            // Mirroring before the turn is the same as turning the other way after it.
            position = {origin.x + (skeleton.x + bone.x * skeleton.scaleX) * scale,
                        origin.y + (skeleton.y + bone.y * skeleton.scaleY) * scale, 0};
            // Mirroring both axes is a half turn that the two negative scales already give, so the
            // angle flips for a single mirrored axis.
            if (skeleton.scaleX * skeleton.scaleY < 0) {
                rotation = -rotation;
            }
            size = {bone.scaleX * skeleton.scaleX, bone.scaleY * skeleton.scaleY, 1};
        }
        object->SetLocalPosition(position);
        object->SetLocalEulerAngles({0, 0, rotation});
        object->SetLocalScale(size);
    }
}

void Billboard::OnLateStep() {
    Face();
}

void Billboard::Face() {
    // Looked up at each call, so a change of main camera is picked up; with no camera the rotation
    // stays as it was.
    const Handle<Camera> camera = targetCamera ? targetCamera : Camera::Main();
    if (camera) {
        Owner().SetRotation(camera->Owner().Rotation());
    }
}

}  // namespace tactics
