/*
 * Steps one timer: Update reports progress, asks ReachesEnd whether the period is over, then
 * completes and either begins a new period or marks the timer done. Elapsed time is the clock less
 * _StartTime, so a timer stands still by having its start moved along. A done timer stays done
 * until its holder removes it.
 */
#include "frame/timers/timer.h"

#include "platform/core/log.h"
#include "platform/scene/time.h"

namespace tactics {

TimerInfo::TimerInfo(std::string pName, float pDuration, int pCount, Completion pOnComplete,
                     Progress pOnUpdate, bool pIsLooped, bool pUsesRealTime,
                     Handle<SceneObject> pAutoDestroyOwner)
    : Name(std::move(pName)),
      Duration(pDuration),
      Count(pCount),
      IsLooped(pIsLooped),
      UsesRealTime(pUsesRealTime),
      _OnComplete(std::move(pOnComplete)),
      _OnUpdate(std::move(pOnUpdate)),
      _StartTime(GetWorldTime()),
      _LastUpdateTime(_StartTime),
      _AutoDestroyOwner(std::move(pAutoDestroyOwner)),
      _HasAutoDestroyOwner(_AutoDestroyOwner.Id() != 0) {}

bool TimerInfo::IsDone() const {
    // A destroyed owner and no owner both test false, hence the separate flag.
    return IsCompleted || IsCancelled() || (_HasAutoDestroyOwner && !_AutoDestroyOwner) ||
           (UseLoopCount() && _LoopCount >= Count);
}

float TimerInfo::GetWorldTime() const {
    return UsesRealTime ? Time::Real() : Time::Now();
}

float TimerInfo::GetTimeElapsed() const {
    // Caps the figure: 2.1 s into a period of 2 s it is 2.
    if (IsCompleted || GetWorldTime() >= GetFireTime()) {
        return Duration;
    }
    return _TimeElapsedBeforeCancel.value_or(
        _TimeElapsedBeforePause.value_or(GetWorldTime() - _StartTime));
}

void TimerInfo::Update() {
    if (IsDone()) {
        return;
    }
    if (IsPaused() || isWithGamePause) {
        // Start 10 with duration 5 fires at 15; a paused step of 0.1 s makes that 15.1. The delta
        // needs the old _LastUpdateTime, so that is renewed after.
        _StartTime += GetTimeDelta();
        _LastUpdateTime = GetWorldTime();
        return;
    }
    _LastUpdateTime = GetWorldTime();
    // A callback's error is logged here and the timer goes on as if it had returned. Were the
    // error to end the step of the set, the failing timer, never marked complete, would fire
    // again at every step and the timers after it would never run.
    if (_OnUpdate) {
        Guarded([this] { _OnUpdate(GetTimeElapsed()); });
    }
    if (!ReachesEnd()) {
        return;
    }
    if (_OnComplete) {
        Guarded(_OnComplete);
    }
    if (IsLooped) {
        // Counted from now, not from the fire time, so lateness is not caught up.
        _StartTime = GetWorldTime();
    } else {
        IsCompleted = true;
    }
    if (UseLoopCount()) {
        ++_LoopCount;
    }
}

bool TimerInfo::ReachesEnd() {
    if (frameDelay > 0) {
        // A value of 3 completes on the third step. It then stays 0, so a loop's later periods
        // follow the animator or the clock.
        return --frameDelay == 0;
    }
    if (animator.Id() == 0) {
        return GetWorldTime() >= GetFireTime();
    }
    if (!animator || !animator->Owner().IsActiveInHierarchy()) {
        Cancel();
        return false;
    }
    return animator->LayerCount() > 0 &&
           animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1;
}

void TimerInfo::Cancel() {
    if (!IsDone()) {
        // Read before the pause is cleared, as a paused timer's elapsed time comes from there.
        _TimeElapsedBeforeCancel = GetTimeElapsed();
        _TimeElapsedBeforePause.reset();
    }
}

void TimerInfo::Pause() {
    if (!IsPaused() && !IsDone()) {
        _TimeElapsedBeforePause = GetTimeElapsed();
    }
}

void TimerInfo::Resume() {
    if (!IsDone()) {
        // No time to correct: Update moved the start throughout the pause.
        _TimeElapsedBeforePause.reset();
    }
}

}  // namespace tactics
