/*
 * Describes scene objects, components, routines, scenes and time to the registry under the names
 * that its users see. Most entries point straight at the C++ members; small functions step in
 * where a class is known only at run time, where an empty handle must be tolerated, or where a
 * service has to be looked up. Values after a method or function are the defaults for its last
 * parameters. DescribeScene is the entry point and calls DescribeSceneObject after the Entity and
 * Record bases are registered.
 */
#include "platform/bindings.h"
#include "platform/reflect/registry.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace tactics {
namespace {

using ObjectHandle = Handle<SceneObject>;

// Filters by the class description, because `type` is a run-time value and can't be a template
// argument. Derived classes pass too: asked for Collider, it keeps a BoxCollider. `type` is
// dereferenced and must not be null.
List<Handle<Component>> OfClass(std::vector<Handle<Component>> components, const ClassInfo* type) {
    std::erase_if(components, [type](const Handle<Component>& component) {
        const ClassInfo* actual = ClassOf(*component);
        // A component without a description can't be compared with any class, so it is dropped,
        // even when the base Component is asked for.
        return !actual || !actual->IsA(*type);
    });
    return List<Handle<Component>>(std::move(components));
}

// Fetches every component below the object as a plain Component first and lets OfClass choose.
// `inactiveToo` is false by default in the registration, which limits the search to active
// objects.
List<Handle<Component>> InChildren(SceneObject& object, const ClassInfo* type, bool inactiveToo) {
    const Search search = inactiveToo ? Search::IncludeInactive : Search::ActiveOnly;
    return OfClass(object.GetComponentsInChildren<Component>(search), type);
}

// Builds the whole filtered list and takes its first entry, so it costs as much as InChildren and
// agrees with it on the order. No match gives an empty handle, not an error.
Handle<Component> FirstInChildren(SceneObject& object, const ClassInfo* type, bool inactiveToo) {
    const List<Handle<Component>> found = InChildren(object, type, inactiveToo);
    return found.IsEmpty() ? nullptr : found.At(0);
}

// An empty handle is passed over quietly, so destroying something that is already gone does no
// harm. The template serves objects and components, which are registered as two overloads of one
// name.
template <class T>
void DestroyLater(Handle<T> target, float delaySeconds) {
    if (target) {
        target->Destroy(delaySeconds);
    }
}

// Tolerates an empty handle as DestroyLater does, but the target is destroyed within the call.
template <class T>
void DestroyAtOnce(Handle<T> target) {
    if (target) {
        target->DestroyNow();
    }
}

void DescribeSceneObject(Registry& registry) {
    using S = SceneObject;
    // Properties given without a setter, such as "activeSelf", "root" and "worldScale", can only
    // be read; the active flag changes through SetActive. The "parent" setter is a lambda because
    // SetParent takes a second argument, which an assignment can't supply. The method of that name
    // offers it, with true as its default.
    registry.Class<S, Entity>("SceneObject")
        .Factory(Overload<std::string>(&S::Create), "Object")
        .Property("name", &S::Name, &S::SetName)
        .Property("tag", &S::Tag, &S::SetTag)
        .Property("layer", &S::Layer, &S::SetLayer)
        .Property("activeSelf", &S::IsActiveSelf)
        .Property("activeInHierarchy", &S::IsActiveInHierarchy)
        .Method("SetActive", &S::SetActive)
        .Method("KeepAcrossScenes", &S::KeepAcrossScenes)
        .Property("scene", &S::GetScene)
        .Property("parent", &S::Parent,
                  [](S& self, ObjectHandle parent) { self.SetParent(parent); })
        .Method("SetParent", &S::SetParent, true)
        .Property("root", &S::Root)
        .Property("childCount", &S::ChildCount)
        .Method("GetChild", &S::Child)
        .Method("Find", &S::Find)
        .Method("GetSiblingIndex", &S::SiblingIndex)
        .Method("SetSiblingIndex", &S::SetSiblingIndex)
        .Method("SetAsFirstSibling", &S::SetAsFirstSibling)
        .Method("SetAsLastSibling", &S::SetAsLastSibling)
        .Property("localPosition", &S::LocalPosition, &S::SetLocalPosition)
        .Property("localRotation", &S::LocalRotation, &S::SetLocalRotation)
        .Property("localEulerAngles", &S::LocalEulerAngles, &S::SetLocalEulerAngles)
        .Property("localScale", &S::LocalScale, &S::SetLocalScale)
        .Property("position", &S::Position, &S::SetPosition)
        .Property("rotation", &S::Rotation, &S::SetRotation)
        .Property("eulerAngles", &S::EulerAngles, &S::SetEulerAngles)
        .Property("worldScale", &S::WorldScale)
        .Property("right", &S::Right)
        .Property("up", &S::Up)
        .Property("forward", &S::Forward)
        .Method("LookAt", &S::LookAt, kUp)
        .Method("TransformPoint", &S::TransformPoint)
        .Method("InverseTransformPoint", &S::InverseTransformPoint)
        .Method("AddComponent",
                [](S& self, const ClassInfo* type) { return self.AddComponentOfClass(*type); })
        .Method("GetComponent",
                [](S& self, const ClassInfo* type) { return self.GetComponentOfClass(*type); })
        .Method("GetComponents",
                [](S& self, const ClassInfo* type) {
                    // Asks for the base class to get the full list, which OfClass then narrows to
                    // `type`.
                    return OfClass(self.GetComponents<Component>(), type);
                })
        .Method("GetComponentInChildren", &FirstInChildren, false)
        .Method("GetComponentsInChildren", &InChildren, false);
}

}  // namespace

void DescribeScene(Registry& registry) {
    registry.Class<Entity>("Entity").Property("instanceId", &Entity::InstanceId);
    registry.Class<Record>("Record");
    DescribeSceneObject(registry);
    registry.Class<Component, Entity>("Component")
        .Field("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Property("sceneObject", &Component::Owner)
        .Method("GetComponent",
                [](Component& self, const ClassInfo* type) {
                    // The search goes through the owner, so a component can find its siblings on
                    // the same object, and itself.
                    return self.Owner().GetComponentOfClass(*type);
                })
        .Method("StartRoutine", &Component::StartRoutine)
        .Method("StopAllRoutines", &Component::StopAllRoutines);
    // The registered name is that of the handle, Routine, though the members belong to
    // RoutineState, the record it refers to.
    registry.Record<RoutineState>("Routine")
        .Property("isRunning", &RoutineState::IsRunning)
        .Method("Stop", &RoutineState::Stop);
    // "isLoaded" reads the live flag, so it turns false as soon as Empty starts on a scene, while
    // its objects are still being destroyed. Assigning "active" goes through SetActive and fails
    // for a scene that isn't in the loaded list.
    registry.Record<Scene>("Scene")
        .Property("name", &Scene::Name)
        .Property("path", &Scene::Path)
        .Property("isLoaded", &Scene::IsLive)
        .Method("GetRoots", [](Scene& self) { return List<ObjectHandle>(self.Roots()); })
        .StaticProperty(
            "active", []() -> Scene& { return Service<Scenes>().Active(); },
            [](Scene& scene) { Service<Scenes>().SetActive(scene); });
    // Of the clock values only "timeScale" can be set.
    registry.Class<Time>("Time")
        .StaticProperty("time", &Time::Now)
        .StaticProperty("deltaTime", &Time::Delta)
        .StaticProperty("realTime", &Time::Real)
        .StaticProperty("frame", &Time::Frame)
        .StaticProperty("timeScale", &Time::Scale, &Time::SetScale);
    // Overload picks one Instantiate by its parameter types, as the bare name would be ambiguous.
    // The first form can be called with the original alone, since both the parent and the
    // placement flag have defaults; the second needs a position and rotation as well. "Destroy"
    // without a delay passes 0 seconds.
    registry.Statics("")
        .StaticMethod("Find", &FindObject)
        .StaticMethod("Instantiate", Overload<const SceneObject&, ObjectHandle, bool>(&Instantiate),
                      nullptr, false)
        .StaticMethod("Instantiate",
                      Overload<const SceneObject&, Vector3, Quaternion, ObjectHandle>(&Instantiate),
                      nullptr)
        .StaticMethod("Destroy", &DestroyLater<SceneObject>, 0.0f)
        .StaticMethod("Destroy", &DestroyLater<Component>, 0.0f)
        .StaticMethod("DestroyNow", &DestroyAtOnce<SceneObject>)
        .StaticMethod("DestroyNow", &DestroyAtOnce<Component>)
        .StaticMethod("Exists", [](Handle<Entity> entity) { return entity != nullptr; })
        .StaticMethod("LayerByName", &LayerByName);
}

}  // namespace tactics
