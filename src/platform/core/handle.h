#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "platform/core/object.h"
#include "platform/core/proxy_slot.h"

namespace tactics {

class Entity;

// The analyser cannot see that an entity holds a handle to its own anchor, which keeps the count
// above nought for as long as the entity lives.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDelete)

/// A Handle with its type left out. Main thread only.
class AnyHandle {
public:
    AnyHandle() = default;
    explicit AnyHandle(const Entity* entity);
    AnyHandle(const AnyHandle& other) : anchor_(other.anchor_) { Retain(); }
    AnyHandle(AnyHandle&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
    AnyHandle& operator=(AnyHandle other) noexcept {
        std::swap(anchor_, other.anchor_);
        return *this;
    }
    ~AnyHandle() {
        if (anchor_ && --anchor_->handles == 0) {
            delete anchor_;
        }
    }

    explicit operator bool() const { return GetEntity() != nullptr; }
    Entity* GetEntity() const { return anchor_ ? anchor_->entity : nullptr; }
    /// The target's instance id, also after its destruction; 0 if there never was a target.
    int Id() const { return anchor_ ? anchor_->id : 0; }
    /// Lasts while any handle to the target does; null if there never was a target.
    ProxySlot* GetProxySlot() const { return anchor_ ? &anchor_->proxySlot : nullptr; }

    /// Handles to different targets stay different after both are destroyed.
    friend bool operator==(const AnyHandle&, const AnyHandle&) = default;
    friend bool operator==(const AnyHandle& handle, std::nullptr_t) { return !handle; }

private:
    friend class Entity;

    struct Anchor {
        Entity* entity;
        int id;
        int handles;
        ProxySlot proxySlot;
    };

    void Retain() const {
        if (anchor_) {
            ++anchor_->handles;
        }
    }

    Anchor* anchor_ = nullptr;
};

// NOLINTEND(clang-analyzer-cplusplus.NewDelete)

/// What the scene owns: an object or a component. Its memory outlasts its destruction until the
/// end of the frame, so `this` stays valid when a script destroys its caller.
class Entity : public Object {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    ~Entity() override;

    /// Never reused.
    int InstanceId() const { return self_.Id(); }
    bool IsDestroyed() const { return !self_; }
    /// How many handles point here.
    int HandleCount() const { return self_.anchor_->handles - 1; }

    /// How many entities hold memory now.
    static int LiveCount();

protected:
    Entity();

    /// Empties every handle to this.
    void Expire() { self_.anchor_->entity = nullptr; }

private:
    friend class AnyHandle;

    AnyHandle self_;
};

inline AnyHandle::AnyHandle(const Entity* entity)
    : anchor_(entity ? entity->self_.anchor_ : nullptr) {
    Retain();
}

/// A weak, checked reference to an entity: empty once its target is destroyed, yet still good as
/// a map key. Using an empty one throws.
template <class T>
class Handle : public AnyHandle {
public:
    using Target = T;

    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* entity) : AnyHandle(entity) {}
    Handle(T& entity) : AnyHandle(&entity) {}
    template <class Derived>
        requires(!std::same_as<Derived, T>) && std::derived_from<Derived, T>
    Handle(Handle<Derived> other) : AnyHandle(std::move(other)) {}

    /// Null when empty.
    T* Get() const { return static_cast<T*>(GetEntity()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) {
            ThrowMissing(typeid(T));
        }
        return Get();
    }

    /// Empty unless the target is a `Derived`.
    template <class Derived>
    Handle<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    friend bool operator==(const Handle& handle, const T* entity) { return handle.Get() == entity; }
    friend bool operator==(const Handle& handle, std::nullptr_t) { return !handle; }
};

/// A callback that calls a method of `entity` for as long as that exists, and then does nothing.
template <class T, class Owner, class... Args>
auto WhileAlive(T* entity, void (Owner::*method)(Args...)) {
    return [handle = Handle<T>(entity), method](Args... arguments) {
        if (handle) {
            (handle.Get()->*method)(std::forward<Args>(arguments)...);
        }
    };
}

}  // namespace tactics

template <class T>
struct std::hash<tactics::Handle<T>> {
    size_t operator()(const tactics::Handle<T>& handle) const { return handle.Id(); }
};
