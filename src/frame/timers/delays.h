#pragma once

#include "platform/core/list.h"
#include "platform/scene/component.h"

// Components that hold something back for a while after they start. Times are in seconds of game
// time.

namespace tactics {

/// Hides its object and that object's children, then shows them.
class Delay : public Component {
public:
    float delayTime = 1;

    void OnStart() override;
    void DelayFunc() { Show(true); }

private:
    void Show(bool shown);
};

/// Switches something off, on after `delayTime`, and off again after a further `delayFalse`. The
/// timers are named after the object, so two of these on one object get in each other's way.
class TimedSwitch : public Component {
public:
    float delayTime = 1;
    /// 0 or less: it stays on.
    float delayFalse = -1;

    void OnStart() override { Restart(); }
    void DelayFalseFunc() { Switch(false); }

protected:
    virtual void Switch(bool on) = 0;

    void Restart();
    void SwitchOn();
    std::string OnTimerName() const;
    std::string OffTimerName() const;

private:
    void AddTimer(std::string name, float seconds, void (TimedSwitch::*action)());
};

/// Switches its own object.
class DelayEx : public TimedSwitch {
public:
    void ResetDelay() { Restart(); }
    void DelayFunc() { SwitchOn(); }
    /// The particle systems on the object itself, and its delays.
    void Pause();
    void Continue();

private:
    void Switch(bool on) override;
};

/// Switches other components.
class DelayScript : public TimedSwitch {
public:
    List<Handle<Component>> Scripts;

    void DelayTrue() { SwitchOn(); }

private:
    void Switch(bool on) override;
};

}  // namespace tactics
