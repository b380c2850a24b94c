#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/sibling_list.h"

namespace tactics {

class Scene;
struct ClassInfo;

/// Whether a search also looks at objects that are not active.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene: a name, a place among its kin and in space, and its components.
class SceneObject final : public Entity {
public:
    /// Objects cannot be nested deeper, so walking them by recursion is safe.
    static constexpr int kMaxDepth = 256;

    /// At the top of the active scene.
    static Handle<SceneObject> Create(std::string name);
    /// Below `parent`, at its origin and on its layer.
    static Handle<SceneObject> Create(std::string name, SceneObject& parent);
    static Handle<SceneObject> Create(std::string name, Scene& scene);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// From 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return isActiveSelf_; }
    /// It and all its ancestors are active, and it is no template.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
    void SetActive(bool active);

    /// At the end of the frame, or of the frame in which the delay is over. Twice is harmless.
    void Destroy(float delaySeconds = 0);
    void DestroyNow();
    /// Runs the hooks of all before any handle goes empty.
    static void DestroyTogether(std::span<const Handle<SceneObject>> objects);
    /// Moves the object's topmost ancestor out of reach of scene loads.
    void KeepAcrossScenes();

    // Kin.

    Scene& GetScene() const { return *scene_; }
    Handle<SceneObject> Parent() const { return parent_; }
    /// None means the top of its scene.
    void SetParent(Handle<SceneObject> parent, bool keepWorldPlacement = true);
    void MoveToScene(Scene& scene);
    SceneObject& Root();
    /// True for the object itself as well.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return children_.Count(); }
    Handle<SceneObject> Child(int index) const;
    /// A copy, so the loop over it may change anything.
    std::vector<Handle<SceneObject>> Children() const;
    /// For walks that run no hook and no script.
    const SiblingList::Items& ChildrenInPlace() const { return children_.All(); }
    /// By names joined with "/", active or not; "." and ".." work as in a file path.
    Handle<SceneObject> Find(std::string_view path);
    int SiblingIndex() const;
    /// An index outside the list means the end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    /// For OnParentChanged: whether that change was asked to keep the world placement.
    bool KeptWorldPlacement() const { return keptWorldPlacement_; }
    /// Changes when an object anywhere below moves among its kin, or is marked as changed; for
    /// whoever caches a walk of the tree.
    uint32_t TreeVersion() const { return treeVersion_; }
    void MarkTreeChanged();
    /// Changes whenever an object anywhere gets another parent, or when something is added above
    /// others that they would find by a walk up the tree; for whoever keeps what such a walk found.
    static uint32_t AncestryVersion() { return ancestryVersion_; }
    static void MarkAncestryChanged() { ++ancestryVersion_; }

    // Placement.

    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);
    /// At the parent's origin, unturned and unscaled.
    void ResetLocalPlacement();

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a turned object sits below an unevenly scaled one.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vector3 target, Vector3 up = kUp);

    const Matrix& LocalToWorld() const {
        if (isMatrixStale_) {
            RefreshMatrix();
        }
        return localToWorld_;
    }
    /// An axis scaled to 0 maps everything to 0.
    Matrix WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return MultiplyPoint(WorldToLocal(), world);
    }
    /// Changes whenever LocalToWorld does, for whoever caches something made from it.
    uint32_t PlacementVersion() const {
        LocalToWorld();
        return placementVersion_;
    }

    // Components. A search for T also finds its subclasses.

    /// On an active object the component wakes within this call.
    template <class T>
    Handle<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// `configure` sets it up before it wakes, as a template would.
    template <class T, class Configure>
    Handle<T> AddComponent(Configure configure) {
        T& component = static_cast<T&>(Adopt(NewComponent<T>()));
        configure(component);
        static_cast<Component&>(component).Synchronize();
        return component;
    }
    Handle<Component> AddComponentOfClass(const ClassInfo& type);

    /// Null when absent. T may be an interface that components implement.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : components_) {
            if (T* match = ComponentKinds::Cast<T>(*component)) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    Handle<T> GetComponent() const {
        return FindComponent<T>();
    }
    template <class T>
    Handle<T> GetOrAddComponent() {
        T* component = FindComponent<T>();
        return component ? Handle<T>(component) : AddComponent<T>();
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> found;
        CollectComponents(found);
        return found;
    }
    /// On the object itself and then its descendants, depth first.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Handle<T>> found;
        FindInTree(search, [&found](const SceneObject& object) {
            object.CollectComponents(found);
            return false;
        });
        return found;
    }
    template <class T>
    Handle<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        const SceneObject* holder =
            FindInTree(search, [](const SceneObject& object) { return object.FindComponent<T>(); });
        return holder ? holder->FindComponent<T>() : nullptr;
    }
    /// On the object itself and then its ancestors, active or not.
    template <class T>
    Handle<T> GetComponentInParent() const {
        T* component = FindComponent<T>();
        return component || !parent_ ? component : parent_->GetComponentInParent<T>();
    }
    Handle<Component> GetComponentOfClass(const ClassInfo& type) const;
    /// For walks that run no hook and no script.
    const std::vector<std::unique_ptr<Component>>& ComponentsInPlace() const { return components_; }

    /// The first of the object and its descendants that passes `test`, which must run no hook
    /// and no script. The object itself is tested even if it is inactive.
    template <class Test>
    SceneObject* FindInTree(Search search, const Test& test) const {
        auto& self = const_cast<SceneObject&>(*this);
        if (test(self)) {
            return &self;
        }
        for (const auto& child : children_.All()) {
            if (child->isActiveSelf_ || search == Search::IncludeInactive) {
                if (SceneObject* found = child->FindInTree(search, test)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

private:
    friend class Component;
    friend class Scenes;
    friend class SiblingList;

    SceneObject(std::string name, Scene& scene);

    template <class T>
    void CollectComponents(std::vector<Handle<T>>& found) const {
        for (const auto& component : components_) {
            if (T* match = ComponentKinds::Cast<T>(*component)) {
                found.emplace_back(match);
            }
        }
    }

    Component& Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Release(const Component& component);
    void Notify(void (Component::*hook)());

    SiblingList& Siblings() const;
    void CheckCanAdopt(const SceneObject* child) const;
    int Height() const;
    void Relink(SceneObject* parent, Scene& scene);
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& affected);
    static void Synchronize(const std::vector<Component*>& components);
    void RunDestroyHooks();
    void Retire();

    void MarkMatrixStale();
    void RefreshMatrix() const;
    void SetWorldPlacement(const Matrix& placement, Quaternion rotation, const SceneObject* parent);

    static inline uint32_t ancestryVersion_ = 0;

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool isActiveSelf_ = true;
    bool isActiveInHierarchy_ = false;
    bool isDying_ = false;
    bool keptWorldPlacement_ = false;
    uint32_t treeVersion_ = 0;

    Scene* scene_;
    SceneObject* parent_ = nullptr;
    int siblingIndex_ = 0;
    SiblingList children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vector3 localPosition_{0};
    Quaternion localRotation_;
    Vector3 localScale_{1};
    mutable Matrix localToWorld_;
    mutable uint32_t placementVersion_ = 0;
    mutable bool isMatrixStale_ = true;  // if so, the descendants' are too
};

}  // namespace tactics
