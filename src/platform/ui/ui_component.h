#pragma once

#include "platform/ui/rect_transform.h"

namespace tactics {

/// Makes `seen` equal to `now`, and tells whether it was not.
template <class T>
bool Update(T& seen, const T& now) {
    if (seen == now) {
        return false;
    }
    seen = now;
    return true;
}

/// A component that works with its object's rectangle. Its settings are plain fields that anybody
/// may write at any time; it notices in OnRefresh. A subclass with an OnEnable or OnDisable of its
/// own calls these.
class UiComponent : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Before the layout of every frame, while active and enabled.
    virtual void OnRefresh() {}
    /// The rectangle of the active object has another size or pivot. May only take note of it.
    virtual void OnRectChanged() {}

    /// Added when the object has none.
    RectTransform& Rectangle() const {
        if (!rectangle_) {
            rectangle_ = Owner().GetOrAddComponent<RectTransform>();
        }
        return *rectangle_;
    }

protected:
    UiComponent() = default;

    /// For where no hook may run. Null if a script has destroyed the rectangle.
    const RectTransform* KnownRectangle() const { return rectangle_.Get(); }

private:
    friend class Canvas;

    mutable Handle<RectTransform> rectangle_;
    ListPlace place_;
};

/// The first of the object's components that is a T and is active and enabled; null without one.
template <class T>
T* FindRunning(const SceneObject& object) {
    for (const auto& component : object.ComponentsInPlace()) {
        if (T* match =
                component->IsActiveAndEnabled() ? ComponentKinds::Cast<T>(*component) : nullptr) {
            return match;
        }
    }
    return nullptr;
}

/// Visits all such components. `visit` may change or destroy anything.
template <class T, class Visit>
void ForEachRunning(const SceneObject& object, Visit visit) {
    if (FindRunning<T>(object)) {
        for (const Handle<Component>& component : object.GetComponents<Component>()) {
            T* match = ComponentKinds::Cast<T>(*component);
            if (match && component->IsActiveAndEnabled()) {
                visit(*match);
            }
        }
    }
}

}  // namespace tactics
