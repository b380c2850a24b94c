#pragma once

#include <functional>
#include <string>

#include "platform/core/list.h"

namespace tactics {

/// The attribute panel of the selected unit, which the scripts draw: the five functions that they
/// hand to the battle screen, and the calls that pass values on to them. A call whose function is
/// not set is an error, from the selected display as from the scripts.
class UnitPanel {
public:
    static inline std::function<void(int, int, int, float, float, float, float)>
        m_LuaFunction_UpdataTopValue;
    static inline std::function<void(int, Array<std::string>, Array<int>, Array<int>, int)>
        m_LuaFunction_UpdataTopValue_Base;
    static inline std::function<void(int, std::string, int)> m_LuaFunction_TopIconAdd;
    static inline std::function<void(int)> m_LuaFunction_TopIconDel;
    static inline std::function<void()> m_LuaFunction_IconTime;

    /// HP, maximum and attack or support, then defence, crit rate, crit damage and agility.
    static void UpdataTopValue(int _HP, int _HPMAX, int _AtkOrSup, float _Def, float _Cirt,
                               float _CirtDmg, float _Agi);
    /// The base attack and the whole list of buffs: names, turns left and panel indexes.
    static void UpdataTopValue_AtkOrSup_Base(int _AtkOrSup_Base, Array<std::string> _List_BuffName,
                                             Array<int> _List_Turn, Array<int> _List_TopIndex,
                                             int _Len);
    static void TopIconAdd(int _Index, const std::string& _IconName, int _Turn);
    static void TopIconDel(int _Index);
    /// A turn has passed for every buff.
    static void IconTime();
};

}  // namespace tactics
