/*
 * Runs two separate sets of named timers, one stepped by Update and one by OnFixedStep. A new
 * timer waits in a pending set and joins at the start of the next step, so callbacks can add
 * timers while the running set is walked. Timers found done are noted by name and removed after
 * the walk. Cancelling, pausing, resuming and looking up by name reach the Update set only.
 */
#include "frame/timers/timer_manager.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace tactics {
namespace {

/// Callbacks touch only the pending set, never the one that is being walked.
void StepTimers(TimerSlots& running, TimerSlots& pending, std::vector<std::string>& removals,
                bool reportFinished) {
    pending.MoveInto(running);
    for (const auto& [name, timer] : running.All()) {
        if (!timer) {
            continue;
        }
        timer->Update();
        // Asked after the step, so a timer that completes leaves in the same step, and one that
        // was cancelled earlier leaves without a callback.
        if (timer->IsDone()) {
            removals.push_back(name);
            if (reportFinished) {
                LogError("TimeListUpdateFinished{}", name);
            }
        }
    }
    // Held back to here so that the walked set does not change; the exchange leaves the list empty
    // for the next step.
    for (const std::string& name : std::exchange(removals, {})) {
        running.Remove(name);
    }
}

}  // namespace

void CMgrTimer::Update() {
    // Scripts can call this from a timer's own callback. Stepped again there, a timer that is not
    // yet marked complete would complete again, inside itself, without end; so a step that runs
    // already is not begun twice.
    if (std::exchange(isStepping_, true)) {
        return;
    }
    // Before the pending timers join: a new timer may be waiting under a cancelled name, and
    // removing the name later would take away the new one.
    for (const std::string& name : std::exchange(_CancelList, {})) {
        _TimerList.Remove(name);
    }
    StepTimers(_TimerList, _TimerAddList, _RemoveList, false);
    // Reached after a failing callback too, since TimerInfo::Update catches the error. If the flag
    // stayed set, no later step would run.
    isStepping_ = false;
}

void CMgrTimer::OnFixedStep() {
    StepTimers(_TimerList2, _TimerAddList2, _RemoveList2, true);
}

bool CMgrTimer::IsCancelledByName(const std::string& name) const {
    return std::find(_CancelList.begin(), _CancelList.end(), name) != _CancelList.end();
}

void CMgrTimer::Add(TimerInfo& pTimer) {
    const std::string& name = pTimer.Name;
    // A name in use wins and the new timer is dropped silently. During its own completion callback
    // a timer still holds its name, so to add itself again it must first be cancelled, which frees
    // the name at once.
    if (!_TimerAddList.Find(name) && (!_TimerList.Find(name) || IsCancelledByName(name))) {
        _TimerAddList.Add(name, &pTimer);
    }
}

void CMgrTimer::Add2(TimerInfo& pTimer) {
    if (!_TimerAddList2.Find(pTimer.Name) && !_TimerList2.Find(pTimer.Name)) {
        _TimerAddList2.Add(pTimer.Name, &pTimer);
    }
}

void CMgrTimer::AddDelay(std::string name, float pDuration, Completion pOnComplete,
                         Handle<SceneObject> owner) {
    LuaAdd(std::move(name), pDuration, 0, std::move(pOnComplete), nullptr, false, false,
           std::move(owner));
}

void CMgrTimer::AddRepeat(std::string name, float pDuration, int pCount, Completion pCallBack,
                          Progress pUpdate, Handle<SceneObject> owner) {
    LuaAdd(std::move(name), pDuration, pCount, std::move(pCallBack), std::move(pUpdate), true,
           false, std::move(owner));
}

void CMgrTimer::AddNextFrame(Completion pCallBack, Handle<SceneObject> owner) {
    // A duration of 0 is over at the first step the timer gets. The fresh name keeps several of
    // these from being refused as duplicates.
    AddDelay(NewGuid(), 0, std::move(pCallBack), std::move(owner));
}

void CMgrTimer::LuaAdd(std::string name, float pDuration, int pCount, Completion pOnComplete,
                       Progress pOnUpdate, bool pIsLooped, bool pUsesRealTime,
                       Handle<SceneObject> owner) {
    Add(*New<TimerInfo>(std::move(name), pDuration, pCount, std::move(pOnComplete),
                        std::move(pOnUpdate), pIsLooped, pUsesRealTime, std::move(owner)));
}

void CMgrTimer::LuaAdd_FixedUpData(std::string name, float pDuration, int pCount,
                                   Completion pOnComplete, Progress pOnUpdate, bool pIsLooped,
                                   bool pUsesRealTime, Handle<SceneObject> owner) {
    Add2(*New<TimerInfo>(std::move(name), pDuration, pCount, std::move(pOnComplete),
                         std::move(pOnUpdate), pIsLooped, pUsesRealTime, std::move(owner)));
}

void CMgrTimer::LuaAddAnimatorOver(std::string name, Handle<Animator> animator,
                                   Completion pOnComplete, Handle<SceneObject> owner) {
    constexpr float kLongest = 1000;  // seconds; the animator ends it long before
    const Ref<TimerInfo> timer =
        New<TimerInfo>(std::move(name), kLongest, 1, std::move(pOnComplete), nullptr, false, false,
                       std::move(owner));
    // Set before the timer is added, so its first step already follows the animator. ReachesEnd
    // then ignores the duration, which only shapes the elapsed and remaining times.
    timer->animator = std::move(animator);
    Add(*timer);
}

void CMgrTimer::Cancel(const std::string& name) {
    if (const Ref<TimerInfo> timer = _TimerList.Find(name)) {
        // Marked at once, so that a walk under way makes no further callbacks for it, while its
        // slot waits for a later removal.
        timer->Cancel();
        if (!IsCancelledByName(name)) {
            _CancelList.push_back(name);
        }
    }
    // Pending timers are not being walked and can go directly. This also drops a replacement added
    // since an earlier cancel.
    _TimerAddList.Remove(name);
}

bool CMgrTimer::IsTimerExist(const std::string& name) const {
    // A timer added since the last step is not seen yet, and a cancelled one is until it has been
    // removed.
    return _TimerList.Find(name) != nullptr;
}

void CMgrTimer::Pause(const std::string& name) {
    // Likewise, a timer that is still pending cannot be paused.
    if (const Ref<TimerInfo> timer = _TimerList.Find(name)) {
        timer->Pause();
    }
}

void CMgrTimer::Resume(const std::string& name) {
    if (const Ref<TimerInfo> timer = _TimerList.Find(name)) {
        timer->Resume();
    }
}

void CMgrTimer::CancelAllTimers() {
    for (const TimerSlots* set : {&_TimerList, &_TimerAddList}) {
        for (const auto& [name, timer] : set->All()) {
            if (timer && name != "AutoUpdate" && name != "AutoUpdateReloadApp") {
                // Only marks them; the next step removes them without a callback. The names do not
                // go on _CancelList, so until that step Add refuses them. The two names tested
                // above are spared.
                timer->Cancel();
            }
        }
    }
}

}  // namespace tactics
