#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/step_list.h"
#include "platform/scene/routine.h"

namespace tactics {

class SceneObject;

/// A number for each class of component, given when the first of its kind is made; never 0.
using ComponentKind = uint32_t;

/// The passes of a frame in which components are stepped.
enum class StepPass { Fixed, First, Main, Late };
constexpr size_t kStepPassCount = 4;

/// A piece of behaviour on a scene object. Override the hooks that are needed, publicly; a hook
/// that is not overridden costs nothing. An error in a hook is reported and goes no further.
class Component : public Entity {
public:
    /// A class that sets this is stepped before all others in each frame.
    static constexpr bool kStepsFirst = false;

    /// Once, within the call that first makes the object active. Template values are set by then.
    virtual void OnWake() {}
    /// Each time the component becomes both enabled and active.
    virtual void OnEnable() {}
    /// Once, at the beginning of a later frame, before its first step.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnStep() {}
    virtual void OnLateStep() {}
    /// Answers every OnEnable, also ahead of destruction.
    virtual void OnDisable() {}
    /// Only if the component has woken. Handles to it are still good.
    virtual void OnDestroy() {}
    /// The application gained or lost the focus. Only while running.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    /// The object itself got another parent. Also when inactive or a template.
    virtual void OnParentChanged() {}
    /// The object gained, lost or reordered a child. Also when inactive or a template.
    virtual void OnChildrenChanged() {}
    /// An animator has just written some of this component's fields.
    virtual void OnAnimated() {}

    /// Not yet known in the constructor.
    SceneObject& Owner() const { return *owner_; }

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return isLive_; }

    /// Runs the routine to its first wait and returns it. It ends when this component is destroyed
    /// or its object deactivated, but not when only disabled. On an inactive object it is dropped,
    /// with an error line in the log.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls after that much game time, also on an inactive object, unless this is destroyed.
    void CallAfter(float seconds, std::function<void()> callback);
    void CancelDelayedCalls() { ++delayedCallRound_; }

    /// At the end of the frame, or of the frame in which the delay is over. Twice is harmless.
    void Destroy(float delaySeconds = 0);
    void DestroyNow();

protected:
    Component() = default;

private:
    friend class ComponentKinds;
    friend class RoutineState;
    friend class SceneObject;
    friend class World;
    template <class T>
    friend std::unique_ptr<Component> NewComponent();

    /// Runs the hooks that are owed after a change of activity or of the enabled flag.
    void Synchronize();
    void SetStepping(bool stepping);
    void RunStart();
    void RunDestroyHook();
    void Retire();

    SceneObject* owner_ = nullptr;
    ComponentKind kind_ = 0;
    std::bitset<kStepPassCount> passes_;
    std::array<ListPlace, kStepPassCount> stepPlaces_;
    ListPlace startPlace_;
    std::vector<Routine> routines_;
    int delayedCallRound_ = 0;
    bool isEnabled_ = true;
    bool hasWoken_ = false;
    bool isLive_ = false;
    bool hasStarted_ = false;
    bool isDying_ = false;
};

/// Which classes of components are which. A class's number tells whether it is a T without a cast,
/// once one component of it has been asked.
class ComponentKinds {
public:
    template <class T>
    static ComponentKind Of() {
        static const ComponentKind kind = ++count_;
        return kind;
    }

    /// Null unless the component is a T, which may also be an interface that it implements.
    template <class T>
    static T* Cast(Component& component) {
        const std::vector<int8_t>& answers = Answers<T>();
        const ComponentKind kind = component.kind_;
        const int8_t answer = kind < answers.size() ? answers[kind] : 0;
        if (answer == 0) [[unlikely]] {
            return Learn<T>(component);
        }
        return answer > 0 ? Upcast<T>(component) : nullptr;
    }
    template <class T>
    static const T* Cast(const Component& component) {
        return Cast<T>(const_cast<Component&>(component));
    }

private:
    // By kind: 1 for a T, -1 for none, 0 while unknown. Only the main thread asks.
    template <class T>
    static std::vector<int8_t>& Answers() {
        static std::vector<int8_t> answers;
        return answers;
    }

    template <class T>
    static T* Upcast(Component& component) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(&component);
        } else {
            return dynamic_cast<T*>(&component);  // a T, so the cast finds it
        }
    }

    template <class T>
    [[gnu::noinline]] static T* Learn(Component& component) {
        T* match = dynamic_cast<T*>(&component);
        const ComponentKind kind = component.kind_;
        if (kind != 0) {
            std::vector<int8_t>& answers = Answers<T>();
            answers.resize(std::max<size_t>(answers.size(), kind + 1));
            answers[kind] = match ? 1 : -1;
        }
        return match;
    }

    static inline ComponentKind count_ = 0;
};

/// A component that belongs to no object yet; SceneObject::AddComponent is the usual way.
template <class T>
std::unique_ptr<Component> NewComponent() {
    using Inherited = void (Component::*)();
    std::unique_ptr<Component> component = std::make_unique<T>();
    component->kind_ = ComponentKinds::Of<T>();
    const auto use = [&](StepPass pass, bool used) {
        component->passes_[static_cast<size_t>(pass)] = used;
    };
    use(StepPass::Fixed, !std::is_same_v<decltype(&T::OnFixedStep), Inherited>);
    use(T::kStepsFirst ? StepPass::First : StepPass::Main,
        !std::is_same_v<decltype(&T::OnStep), Inherited>);
    use(StepPass::Late, !std::is_same_v<decltype(&T::OnLateStep), Inherited>);
    component->hasStarted_ =
        component->passes_.none() && std::is_same_v<decltype(&T::OnStart), Inherited>;
    return component;
}

}  // namespace tactics
