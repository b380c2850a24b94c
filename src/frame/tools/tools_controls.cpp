/*
 * Connects UI controls and the movie player to Lua functions, and passes animator, layout and
 * clipboard requests on to the platform. Each listener captures its Lua function by value, because
 * the reference parameter may end with the call while the listener stays on the signal. The
 * helpers differ in how they treat earlier listeners: some add to them, others clear or replace
 * them first.
 */
#include "frame/tools/tools.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/video/movie_player.h"

namespace tactics {

void Tools::SetDropdown(Handle<SceneObject> obj, const List<std::string>& list) {
    if (const Handle<Dropdown> dropdown = obj->GetComponent<Dropdown>()) {
        dropdown->AddOptions(list);
    }
}

void Tools::ClearDropdown(Handle<SceneObject> obj) {
    if (const Handle<Dropdown> dropdown = obj->GetComponent<Dropdown>()) {
        dropdown->options.Clear();
    }
}

void Tools::SetDropdownSelect(Handle<SceneObject> obj, const LuaFunction& pFun) {
    if (const Handle<Dropdown> dropdown = obj->GetComponent<Dropdown>()) {
        dropdown->onValueChanged->AddListener([pFun](int index) { pFun(index); });
    }
}

void Tools::OnSliderValueChange(Handle<Slider> slider, const LuaFunction& OnValueChange) {
    // A new signal is put in place because RemoveAllListeners would keep the template's listeners;
    // whatever was added to the old signal no longer hears this slider.
    slider->onValueChanged = New<Signal<float>>();
    slider->onValueChanged->AddListener([OnValueChange](float value) { OnValueChange(value); });
}

void Tools::ToggleValueChange(Handle<Toggle> toggle, const LuaFunction& pFun,
                              const LuaValue& args) {
    toggle->onValueChanged = New<Signal<bool>>();
    toggle->onValueChanged->AddListener([pFun, args](bool isOn) { pFun(isOn, args); });
}

void Tools::RemoveToggleListeners(Handle<Toggle> toggle) {
    toggle->onValueChanged->RemoveAllListeners();
}

void Tools::AddInputFieldEnd(Handle<InputField> field, const LuaFunction& cell) {
    field->onEndEdit->AddListener([cell](const std::string& text) { cell(text); });
}

void Tools::SetUsmStateCell(Handle<MoviePlayer> player, const LuaFunction& cell) {
    // Clearing comes first and whatever the cell is, so a second call replaces the first cell and
    // an empty one just disconnects.
    player->statusChanged->RemoveAllListeners();
    if (cell) {
        player->statusChanged->AddListener([cell](int status) { cell(status); });
    }
}

void Tools::SetAnimatorTrigger(Handle<SceneObject> _TargetAniObj, const std::string& _TriggerName) {
    if (const Handle<Animator> animator =
            _TargetAniObj ? _TargetAniObj->GetComponent<Animator>() : nullptr) {
        animator->SetTrigger(_TriggerName);
    }
}

void Tools::ReSize(Handle<SceneObject> go) {
    if (go->GetComponent<RectTransform>()) {
        RebuildLayout(*go);
    }
}

void Tools::ForceRebuildLayout(Handle<SceneObject> obj) {
    // The object must have a rectangle here, whereas ReSize accepts one without.
    RebuildLayout(obj->GetComponent<RectTransform>()->Owner());
}

void Tools::CopyToClipboard(const std::string& input) {
    Service<Input>().SetClipboard(input);
}

}  // namespace tactics
