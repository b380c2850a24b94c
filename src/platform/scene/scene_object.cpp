/*
 * Creates scene objects, keeps their activity up to date, destroys them and manages their
 * components. Whether an object is active in the hierarchy is cached: it derives from the object's
 * own switch and its parent, or at the top from its scene, and a change runs down the subtree
 * before the components are synchronized. Destruction goes in stages: mark, deactivate, run hooks,
 * then unlink, retire and hand the memory to the World, which frees it in RunDestruction.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/reflect/class_info.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace tactics {

SceneObject::SceneObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

SceneObject::~SceneObject() = default;

Handle<SceneObject> SceneObject::Create(std::string name) {
    return Create(std::move(name), Service<Scenes>().Active());
}

Handle<SceneObject> SceneObject::Create(std::string name, Scene& scene) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), scene));
    SceneObject& object = *owned;
    // The scene owns the object from here on; the reference stays good because only the pointer
    // moves. The flag can then be set directly, as there is no component or child to tell yet.
    scene.roots_.Append(std::move(owned));
    object.isActiveInHierarchy_ = scene.IsLive();
    return object;
}

Handle<SceneObject> SceneObject::Create(std::string name, SceneObject& parent) {
    // Checked before anything is made, so a refusal leaves no stray object at the top of the
    // scene.
    parent.CheckCanAdopt(nullptr);
    Handle<SceneObject> object = Create(std::move(name), *parent.scene_);
    object->layer_ = parent.layer_;
    // With false the local placement stays as it is, which puts the object at the parent's origin.
    // This also takes over the parent's activity, through Relink.
    object->SetParent(parent, false);
    return object;
}

void SceneObject::SetLayer(int layer) {
    layer_ = CheckedLayer(layer);
}

// Stores only the object's own wish. Below an inactive parent the cached result stays false, so no
// component is touched until the parent becomes active.
void SceneObject::SetActive(bool active) {
    isActiveSelf_ = active;
    RefreshActivity();
}

// The whole subtree changes first and the hooks run afterwards, so that each sees the final state.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    CollectActivityChanges(affected);
    Synchronize(affected);
}

void SceneObject::Synchronize(const std::vector<Component*>& components) {
    for (Component* component : components) {
        component->Synchronize();
    }
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& affected) {
    const bool active =
        isActiveSelf_ && !isDying_ && (parent_ ? parent_->isActiveInHierarchy_ : scene_->IsLive());
    // Descendants derive their flag from this one, so the walk can stop here. If A is switched off
    // and its child B was off already, B computes false again and nothing below B is visited.
    if (active == isActiveInHierarchy_) {
        return;
    }
    isActiveInHierarchy_ = active;
    for (const auto& component : components_) {
        affected.push_back(component.get());
    }
    for (const auto& child : children_.All()) {
        child->CollectActivityChanges(affected);
    }
}

void SceneObject::Destroy(float delaySeconds) {
    // The bare `this` is sound because the World runs the callback only while its handle to the
    // owner is not empty. That also makes a second request do nothing.
    World::Current().AtDestruction(*this, delaySeconds, [this] { DestroyNow(); });
}

void SceneObject::DestroyNow() {
    const Handle<SceneObject> self(this);
    DestroyTogether({&self, 1});
}

void SceneObject::DestroyTogether(std::span<const Handle<SceneObject>> objects) {
    std::vector<SceneObject*> dying;
    for (const Handle<SceneObject>& object : objects) {
        // Tests and marks in one go, so an object that is listed twice, or whose destruction has
        // already begun, is entered once. Empty handles are skipped.
        if (object && !std::exchange(object->isDying_, true)) {
            dying.push_back(object.Get());
        }
    }
    for (SceneObject* object : dying) {
        object->RefreshActivity();
    }
    for (SceneObject* object : dying) {
        object->RunDestroyHooks();
    }
    for (SceneObject* object : dying) {
        // Given both a parent and its child, retiring the parent expires the child too; the child
        // then stays in the parent's list and is freed with it.
        if (object->IsDestroyed()) {
            continue;  // went with an ancestor
        }
        const Handle<SceneObject> parent = object->parent_;
        // Siblings() finds the list through parent_ and scene_, so this must come before parent_
        // is cleared and before Retire changes scene_.
        World::Current().FreeAtEndOfFrame(object->Siblings().Remove(*object));
        object->parent_ = nullptr;
        object->Retire();
        if (parent) {
            parent->Notify(&Component::OnChildrenChanged);
        }
    }
}

// A hook may still save a descendant by giving it another parent.
void SceneObject::RunDestroyHooks() {
    // Walks a copy made of handles, so a hook may add or remove components; those gone by their
    // turn are skipped.
    for (const Handle<Component>& component : GetComponents<Component>()) {
        if (component) {
            component->RunDestroyHook();
        }
    }
    for (const Handle<SceneObject>& child : Children()) {
        if (child && child->parent_ == this) {
            child->RunDestroyHooks();
        }
    }
}

// DestroyTogether marks just the objects it was given, so the descendants get their flags here. No
// activity hooks follow from this, as RefreshActivity has already run.
void SceneObject::Retire() {
    isDying_ = true;
    isActiveInHierarchy_ = false;
    scene_ = &Service<Scenes>().Dormant();
    Expire();
    for (const auto& component : components_) {
        component->Retire();
    }
    for (const auto& child : children_.All()) {
        child->Retire();
    }
}

void SceneObject::KeepAcrossScenes() {
    Scenes& scenes = Service<Scenes>();
    // Retire leaves destroyed objects in the dormant scene, so they are not moved out of it again.
    if (scene_ != &scenes.Dormant()) {
        Root().MoveToScene(scenes.Kept());
    }
}

Handle<Component> SceneObject::AddComponentOfClass(const ClassInfo& type) {
    if (!type.makeComponent) {
        throw Error("{} is not a component that can be added", type.QualifiedName());
    }
    Component& component = Adopt(type.makeComponent());
    component.Synchronize();
    return component;
}

// Returns the first match in the order of adding. A component without class information is passed
// over.
Handle<Component> SceneObject::GetComponentOfClass(const ClassInfo& type) const {
    for (const auto& component : components_) {
        const ClassInfo* actual = ClassOf(*component);
        if (actual && actual->IsA(type)) {
            return *component;
        }
    }
    return nullptr;
}

// Takes ownership and sets the owner, but does not wake the component; callers do that with
// Synchronize once it is set up. The returned reference outlasts growth of the list, since the
// list holds pointers.
Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    if (IsDestroyed()) {
        ThrowMissing(typeid(SceneObject));
    }
    component->owner_ = this;
    return *components_.emplace_back(std::move(component));
}

// Hands ownership back to the caller. The component must be one of this object's own.
std::unique_ptr<Component> SceneObject::Release(const Component& component) {
    const auto place = std::find_if(components_.begin(), components_.end(),
                                    [&](const auto& own) { return own.get() == &component; });
    std::unique_ptr<Component> released = std::move(*place);
    components_.erase(place);
    return released;
}

void SceneObject::Notify(void (Component::*hook)()) {
    // The size is read anew each time, so a component added by a hook is told as well. The loop
    // ends as soon as a hook has this object destroyed.
    for (size_t i = 0; i < components_.size() && !isDying_; ++i) {
        Guarded([&] { (*components_[i].*hook)(); });
    }
}

}  // namespace tactics
