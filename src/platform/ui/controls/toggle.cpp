/*
 * Switches toggles and keeps a group down to one that is on. SetGroup enters a running toggle in
 * the group's list, and disabling or changing the group takes it out. Set checks the group's rule,
 * stores the state, has the group turn the others off through their own Set, and raises its signal
 * last, so listeners of a toggle going off hear before those of the one going on.
 */
#include "platform/ui/controls/toggle.h"

namespace tactics {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Disabling took this off the group's list but kept group_; passing it in again rejoins, now
    // at the end of the list.
    SetGroup(group_);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group_) {
        std::erase(group_->toggles_, this);
    }
}

void Toggle::OnRefresh() {
    Selectable::OnRefresh();
    ShowGraphic();
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    if (group_ && group_ != group) {
        std::erase(group_->toggles_, this);
    }
    group_ = std::move(group);
    if (group_ && IsActiveAndEnabled() &&
        std::ranges::find(group_->toggles_, this) == group_->toggles_.end()) {
        group_->toggles_.emplace_back(this);
        // A newcomer that is on wins over the one already on, whose listeners are not told.
        if (m_IsOn) {
            group_->NotifyToggleOn(*this, false);
        }
        group_->EnsureValidState();
    }
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) {
        SetIsOn(!m_IsOn);
    }
}

void Toggle::OnSubmit() {
    if (IsInteractable()) {
        SetIsOn(!m_IsOn);
    }
}

void Toggle::Set(bool on, bool notify) {
    const bool isGrouped = group_ && group_->IsActiveAndEnabled() && IsActiveAndEnabled();
    if (!on && isGrouped && !group_->allowSwitchOff &&
        std::ranges::none_of(group_->toggles_, [this](const Handle<Toggle>& other) {
            return other != this && other && other->m_IsOn;
        })) {
        return;
    }
    if (m_IsOn == on) {
        return;
    }
    // Stored before the others are turned off, so their listeners already find this one on.
    m_IsOn = on;
    ShowGraphic();
    if (on && isGrouped) {
        group_->NotifyToggleOn(*this, notify);
    }
    if (notify) {
        Raise(onValueChanged, on);
    }
}

void Toggle::ShowGraphic() const {
    if (graphic && graphic->IsEnabled() != m_IsOn) {
        graphic->SetEnabled(m_IsOn);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::ranges::any_of(toggles_, [](const Handle<Toggle>& t) { return t && t->m_IsOn; });
}

std::vector<Handle<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Handle<Toggle>> on;
    std::ranges::copy_if(toggles_, std::back_inserter(on),
                         [](const Handle<Toggle>& t) { return t && t->m_IsOn; });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Lifts the rule during the loop, as Set would otherwise refuse to turn off the last one on.
    const bool allowed = std::exchange(allowSwitchOff, true);
    for (const Handle<Toggle>& toggle : std::vector(toggles_)) {
        if (toggle) {
            toggle->Set(false, sendCallback);
        }
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    const bool allowed = std::exchange(allowSwitchOff, true);
    // Loops over a copy, because a listener may make toggles join or leave the group.
    for (const Handle<Toggle>& other : std::vector(toggles_)) {
        if (other && other.Get() != &toggle) {
            other->Set(false, sendCallback);
        }
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty() && toggles_.front()) {
        toggles_.front()->SetIsOn(true);
    }
}

}  // namespace tactics
