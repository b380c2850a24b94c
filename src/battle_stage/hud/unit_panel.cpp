/*
 * Forwards each panel update to the function that the scripts stored for it, after checking that
 * it is set.
 */
#include "battle_stage/hud/unit_panel.h"

#include "platform/core/error.h"

namespace tactics {
namespace {

// Names the missing function in the error, where calling an empty std::function would only throw a
// general bad_function_call.
template <class Function>
const Function& Registered(const Function& function, std::string_view name) {
    if (!function) {
        throw Error("the panel's function {} is not set", name);
    }
    return function;
}

}  // namespace

void UnitPanel::UpdataTopValue(int _HP, int _HPMAX, int _AtkOrSup, float _Def, float _Cirt,
                               float _CirtDmg, float _Agi) {
    // A copy, in case the function hands the panel another one.
    const auto call = Registered(m_LuaFunction_UpdataTopValue, "UpdataTopValue");
    call(_HP, _HPMAX, _AtkOrSup, _Def, _Cirt, _CirtDmg, _Agi);
}

void UnitPanel::UpdataTopValue_AtkOrSup_Base(int _AtkOrSup_Base, Array<std::string> _List_BuffName,
                                             Array<int> _List_Turn, Array<int> _List_TopIndex,
                                             int _Len) {
    // The name in the error follows the slot, not this method.
    const auto call = Registered(m_LuaFunction_UpdataTopValue_Base, "UpdataTopValue_Base");
    // The arrays arrived by value, so they can be moved on without another copy. _Len is passed as
    // given and not compared with their lengths.
    call(_AtkOrSup_Base, std::move(_List_BuffName), std::move(_List_Turn),
         std::move(_List_TopIndex), _Len);
}

void UnitPanel::TopIconAdd(int _Index, const std::string& _IconName, int _Turn) {
    const auto call = Registered(m_LuaFunction_TopIconAdd, "TopIconAdd");
    call(_Index, _IconName, _Turn);
}

void UnitPanel::TopIconDel(int _Index) {
    const auto call = Registered(m_LuaFunction_TopIconDel, "TopIconDel");
    call(_Index);
}

void UnitPanel::IconTime() {
    const auto call = Registered(m_LuaFunction_IconTime, "IconTime");
    call();
}

}  // namespace tactics
