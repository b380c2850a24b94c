#include "battle_stage/hud/unit_panel.h"

namespace tactics {

void UnitPanel::UpdataTopValue(int _HP, int _HPMAX, int _AtkOrSup, float _Def, float _Cirt,
                               float _CirtDmg, float _Agi) {
    if (const auto call = m_LuaFunction_UpdataTopValue) {
        call(_HP, _HPMAX, _AtkOrSup, _Def, _Cirt, _CirtDmg, _Agi);
    }
}

void UnitPanel::UpdataTopValue_AtkOrSup_Base(int _AtkOrSup_Base, Array<std::string> _List_BuffName,
                                             Array<int> _List_Turn, Array<int> _List_TopIndex,
                                             int _Len) {
    if (const auto call = m_LuaFunction_UpdataTopValue_Base) {
        call(_AtkOrSup_Base, std::move(_List_BuffName), std::move(_List_Turn),
             std::move(_List_TopIndex), _Len);
    }
}

void UnitPanel::TopIconAdd(int _Index, const std::string& _IconName, int _Turn) {
    if (const auto call = m_LuaFunction_TopIconAdd) {
        call(_Index, _IconName, _Turn);
    }
}

void UnitPanel::TopIconDel(int _Index) {
    if (const auto call = m_LuaFunction_TopIconDel) {
        call(_Index);
    }
}

void UnitPanel::IconTime() {
    if (const auto call = m_LuaFunction_IconTime) {
        call();
    }
}

}  // namespace tactics
