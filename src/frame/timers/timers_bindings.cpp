/*
 * Registers the timer types under the names that scripts use: the timer record, its manager and
 * the delay components. Each entry pairs a string with a member pointer, so renaming a C++ member
 * leaves its script name alone, while changing the string breaks the scripts that use it. Giving a
 * listed method an overload can make its address ambiguous here.
 */
#include "frame/bindings.h"
#include "frame/timers/delays.h"
#include "frame/timers/timer_manager.h"

namespace tactics {

void DescribeTimers(Registry& registry) {
    // The constructor's argument types run in the same order as the parameters of LuaAdd, from the
    // name to the owner, and must match a real constructor of TimerInfo.
    registry.Record<TimerInfo>("TimerInfo")
        .Constructor<std::string, float, int, TimerInfo::Completion, TimerInfo::Progress, bool,
                     bool, Handle<SceneObject>>()
        .Field("Name", &TimerInfo::Name)
        .Field("Duration", &TimerInfo::Duration)
        .Field("Count", &TimerInfo::Count)
        .Field("IsLooped", &TimerInfo::IsLooped)
        .Field("IsCompleted", &TimerInfo::IsCompleted)
        .Field("UsesRealTime", &TimerInfo::UsesRealTime)
        .Field("frameDelay", &TimerInfo::frameDelay)
        .Field("isWithGamePause", &TimerInfo::isWithGamePause)
        .Field("animator", &TimerInfo::animator)
        .Property("IsPaused", &TimerInfo::IsPaused)
        .Property("IsCancelled", &TimerInfo::IsCancelled)
        .Property("UseLoopCount", &TimerInfo::UseLoopCount)
        .Property("IsDone", &TimerInfo::IsDone)
        .Method("GetWorldTime", &TimerInfo::GetWorldTime)
        .Method("GetTimeDelta", &TimerInfo::GetTimeDelta)
        .Method("GetFireTime", &TimerInfo::GetFireTime)
        .Method("GetTimeElapsed", &TimerInfo::GetTimeElapsed)
        .Method("GetTimeRemaining", &TimerInfo::GetTimeRemaining)
        .Method("GetRatioComplete", &TimerInfo::GetRatioComplete)
        .Method("GetRatioRemaining", &TimerInfo::GetRatioRemaining)
        .Method("Update", &TimerInfo::Update)
        .Method("Cancel", &TimerInfo::Cancel)
        .Method("Pause", &TimerInfo::Pause)
        .Method("Resume", &TimerInfo::Resume);
    // Add and Add2 take a TimerInfo, which a script can build with the constructor registered
    // above. Update is what OnStep runs, so a script that calls it between frames steps the frame
    // timers one extra time.
    DescribeManager<CMgrTimer>(registry, "CMgrTimer")
        .Method("Add", &CMgrTimer::Add)
        .Method("Add2", &CMgrTimer::Add2)
        .Method("AddDelay", &CMgrTimer::AddDelay)
        .Method("AddRepeat", &CMgrTimer::AddRepeat)
        .Method("AddNextFrame", &CMgrTimer::AddNextFrame)
        .Method("LuaAdd", &CMgrTimer::LuaAdd)
        .Method("LuaAdd_FixedUpData", &CMgrTimer::LuaAdd_FixedUpData)
        .Method("LuaAddAnimatorOver", &CMgrTimer::LuaAddAnimatorOver)
        .Method("Cancel", &CMgrTimer::Cancel)
        .Method("IsTimerExist", &CMgrTimer::IsTimerExist)
        .Method("Pause", &CMgrTimer::Pause)
        .Method("Resume", &CMgrTimer::Resume)
        .Method("CancelAllTimers", &CMgrTimer::CancelAllTimers)
        .Method("Update", &CMgrTimer::Update);
    registry.Component<Delay>("Delay")
        .Field("delayTime", &Delay::delayTime)
        .Method("DelayFunc", &Delay::DelayFunc);
    // DelayEx and DelayScript name TimedSwitch as their second type below and list just their own
    // members, so the delay fields and DelayFalseFunc appear here alone.
    registry.Component<TimedSwitch>("TimedSwitch")
        .Field("delayTime", &TimedSwitch::delayTime)
        .Field("delayFalse", &TimedSwitch::delayFalse)
        .Method("DelayFalseFunc", &TimedSwitch::DelayFalseFunc);
    registry.Component<DelayEx, TimedSwitch>("DelayEx")
        .Method("ResetDelay", &DelayEx::ResetDelay)
        .Method("DelayFunc", &DelayEx::DelayFunc)
        .Method("Pause", &DelayEx::Pause)
        .Method("Continue", &DelayEx::Continue);
    registry.Component<DelayScript, TimedSwitch>("DelayScript")
        .Field("Scripts", &DelayScript::Scripts)
        .Method("DelayTrue", &DelayScript::DelayTrue);
}

}  // namespace tactics
