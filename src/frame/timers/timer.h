#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/animation/animator.h"
#include "platform/core/record.h"
#include "platform/scene/scene_object.h"

namespace tactics {

/// One named timer. Times are in seconds on its own clock.
class TimerInfo : public Record {
public:
    using Completion = std::function<void()>;
    /// Takes the time elapsed in the current period.
    using Progress = std::function<void(float)>;

    std::string Name;
    float Duration = 0;
    /// The completions after which a looping timer is done; 0 or less for no limit.
    int Count = 0;
    bool IsLooped = false;
    bool IsCompleted = false;
    bool UsesRealTime = false;
    /// Above 0, it completes after this many steps instead of after Duration.
    int frameDelay = 0;
    /// While true it stands still as if paused.
    bool isWithGamePause = false;
    /// When set, it completes once the current state of the animator's first layer has played
    /// to its end, and ends without completing when the animator's object is gone or inactive.
    Handle<Animator> animator;

    TimerInfo() = default;
    /// With an owner, the timer ends without completing when that is destroyed.
    TimerInfo(std::string pName, float pDuration, int pCount, Completion pOnComplete,
              Progress pOnUpdate, bool pIsLooped, bool pUsesRealTime,
              Handle<SceneObject> pAutoDestroyOwner);

    bool IsPaused() const { return _TimeElapsedBeforePause.has_value(); }
    bool IsCancelled() const { return _TimeElapsedBeforeCancel.has_value(); }
    bool UseLoopCount() const { return Count > 0; }
    bool IsDone() const;

    float GetWorldTime() const;
    float GetTimeDelta() const { return GetWorldTime() - _LastUpdateTime; }
    float GetFireTime() const { return _StartTime + Duration; }
    float GetTimeElapsed() const;
    float GetTimeRemaining() const { return Duration - GetTimeElapsed(); }
    float GetRatioComplete() const { return GetTimeElapsed() / Duration; }
    float GetRatioRemaining() const { return GetTimeRemaining() / Duration; }

    /// One step. An error in a callback is reported, and the step goes on as if it had returned.
    void Update();
    void Cancel();
    void Pause();
    void Resume();

private:
    bool ReachesEnd();

    Completion _OnComplete;
    Progress _OnUpdate;
    float _StartTime = 0;  // of the current period
    float _LastUpdateTime = 0;
    std::optional<float> _TimeElapsedBeforeCancel;
    std::optional<float> _TimeElapsedBeforePause;
    int _LoopCount = 0;
    Handle<SceneObject> _AutoDestroyOwner;
    bool _HasAutoDestroyOwner = false;
};

}  // namespace tactics
