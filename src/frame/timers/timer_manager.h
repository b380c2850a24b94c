#pragma once

#include <string>
#include <vector>

#include "frame/manager.h"
#include "frame/timers/timer_slots.h"

namespace tactics {

/// The scripts' only tick: named timers, one set stepped every frame and one every fixed step.
/// A timer is pending until its set's next step and runs from then on. While a name is pending or
/// running, another timer of that name is ignored.
class CMgrTimer : public MgrBase<CMgrTimer> {
public:
    using Completion = TimerInfo::Completion;
    using Progress = TimerInfo::Progress;

    static constexpr bool kStepsFirst = true;

    void OnStep() override { Update(); }
    void OnFixedStep() override;

    std::string GetName() const override { return "Mgr_Timer"; }
    void Dispose() override { CancelAllTimers(); }

    void Add(TimerInfo& pTimer);
    /// To the fixed-step set, whose timers cannot be cancelled or paused by name.
    void Add2(TimerInfo& pTimer);

    void AddDelay(std::string name, float pDuration, Completion pOnComplete,
                  Handle<SceneObject> owner = nullptr);
    void AddRepeat(std::string name, float pDuration, int pCount, Completion pCallBack,
                   Progress pUpdate = nullptr, Handle<SceneObject> owner = nullptr);
    void AddNextFrame(Completion pCallBack, Handle<SceneObject> owner = nullptr);
    void LuaAdd(std::string name, float pDuration, int pCount, Completion pOnComplete,
                Progress pOnUpdate, bool pIsLooped, bool pUsesRealTime, Handle<SceneObject> owner);
    void LuaAdd_FixedUpData(std::string name, float pDuration, int pCount, Completion pOnComplete,
                            Progress pOnUpdate, bool pIsLooped, bool pUsesRealTime,
                            Handle<SceneObject> owner);
    /// Completes when the animator's current state has played to its end.
    void LuaAddAnimatorOver(std::string name, Handle<Animator> animator, Completion pOnComplete,
                            Handle<SceneObject> owner);

    /// The name is free again at once.
    void Cancel(const std::string& name);
    /// Pending timers do not count, here and for Pause and Resume.
    bool IsTimerExist(const std::string& name) const;
    void Pause(const std::string& name);
    void Resume(const std::string& name);
    /// Spares the content update's two timers. The names stay taken until the next step.
    void CancelAllTimers();

    /// One step of the frame timers. From within such a step it does nothing.
    void Update();

private:
    bool IsCancelledByName(const std::string& name) const;

    TimerSlots _TimerList;
    TimerSlots _TimerAddList;
    TimerSlots _TimerList2;
    TimerSlots _TimerAddList2;
    // The names found done in the step under way.
    std::vector<std::string> _RemoveList;
    std::vector<std::string> _RemoveList2;
    std::vector<std::string> _CancelList;
    bool isStepping_ = false;
};

}  // namespace tactics
