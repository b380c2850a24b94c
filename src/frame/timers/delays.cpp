/*
 * Turns things off at the start and on after a delay. TimedSwitch chains two named timers: Restart
 * adds the first, whose SwitchOn adds the second if there is to be an end, and the subclass's
 * Switch decides what is turned. DelayEx finds its timers again by rebuilding their names.
 */
#include "frame/timers/delays.h"

#include <fmt/core.h>

#include "frame/timers/timer_manager.h"
#include "platform/render/particles.h"

namespace tactics {

void Delay::OnStart() {
    Show(false);
    CallAfter(delayTime, [this] { DelayFunc(); });
}

void Delay::Show(bool shown) {
    Owner().SetActive(shown);
    // Sets the children's own flags, so a child that was inactive before the start ends up active.
    for (const Handle<SceneObject>& child : Owner().Children()) {
        if (child) {
            child->SetActive(shown);
        }
    }
}

void TimedSwitch::Restart() {
    Switch(false);
    AddTimer(OnTimerName(), delayTime, &TimedSwitch::SwitchOn);
}

void TimedSwitch::SwitchOn() {
    Switch(true);
    // Counted from the switching on: delays of 1 and 2 give on at 1 s, off at 3 s.
    if (delayFalse > 0) {
        AddTimer(OffTimerName(), delayFalse, &TimedSwitch::DelayFalseFunc);
    }
}

std::string TimedSwitch::OnTimerName() const {
    return fmt::format("Deplay_True{}", Owner().InstanceId());
}

std::string TimedSwitch::OffTimerName() const {
    return fmt::format("Delay_False{}", Owner().InstanceId());
}

void TimedSwitch::AddTimer(std::string name, float seconds, void (TimedSwitch::*action)()) {
    // The owner ends the timer when the object is destroyed.
    CMgrTimer::Instance().AddDelay(std::move(name), seconds, WhileAlive(this, action), Owner());
}

void DelayEx::Switch(bool on) {
    Owner().SetActive(on);
}

void DelayEx::Pause() {
    for (const Handle<ParticleSystem>& system : Owner().GetComponents<ParticleSystem>()) {
        system->Pause();
    }
    // Names without a running timer are ignored, so there is no need to know which delay is under
    // way.
    CMgrTimer::Instance().Pause(OnTimerName());
    CMgrTimer::Instance().Pause(OffTimerName());
}

void DelayEx::Continue() {
    for (const Handle<ParticleSystem>& system : Owner().GetComponents<ParticleSystem>()) {
        system->Play();
    }
    CMgrTimer::Instance().Resume(OnTimerName());
    CMgrTimer::Instance().Resume(OffTimerName());
}

void DelayScript::Switch(bool on) {
    for (const Handle<Component>& script : Scripts) {
        script->SetEnabled(on);
    }
}

}  // namespace tactics
