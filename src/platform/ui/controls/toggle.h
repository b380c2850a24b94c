#pragma once

#include <vector>

#include "platform/ui/controls/selectable.h"

namespace tactics {

class ToggleGroup;

/// A switch that a click turns over. Its graphic shows while it is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    /// The check mark; enabled while on.
    Handle<Graphic> graphic;
    /// Stored state, for templates; scripts set it through SetIsOn, which tells the listeners.
    bool m_IsOn = true;
    SignalRef<bool> onValueChanged = New<Signal<bool>>();

    void OnEnable() override;
    void OnDisable() override;
    void OnRefresh() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    bool IsOn() const { return m_IsOn; }
    /// A group that may not be left with none on keeps the last one on.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    const Handle<ToggleGroup>& Group() const { return group_; }
    void SetGroup(Handle<ToggleGroup> group);

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowGraphic() const;

    Handle<ToggleGroup> group_;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Whether all may be off.
    bool allowSwitchOff = false;

    void OnEnable() override { EnsureValidState(); }

    bool AnyTogglesOn() const;
    std::vector<Handle<Toggle>> ActiveToggles() const;
    /// Also when switching off is not allowed.
    void SetAllTogglesOff(bool sendCallback = true);
    /// Turns the others off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    /// Without switching off, turns the first on when none is.
    void EnsureValidState();

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> toggles_;  // in the order of joining
};

}  // namespace tactics
