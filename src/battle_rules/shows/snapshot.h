#pragma once

#include "battle_rules/shows/unit_view.h"

namespace tactics {

/// The values of an attacker and its target at the moment when a skill was applied, kept so that
/// their displays can catch up when its show plays.
class UI_Data : public Record {
public:
    Handle<UnitDisplay> Atk_RoleUI;
    int Atk_HP = 0, Atk_HPMAX = 0, Atk_AtkOrSup = 0, Atk_Shield = 0;
    float Atk_Def = 0, Atk_Cirt = 0, Atk_CirtDmg = 0, Atk_Agi = 0;

    Handle<UnitDisplay> Hit_RoleUI;
    int Hit_HP = 0, Hit_HPMAX = 0, Hit_AtkOrSup = 0, Hit_Shield = 0;
    float Hit_Def = 0, Hit_Cirt = 0, Hit_CirtDmg = 0, Hit_Agi = 0;

    bool ShowHp = true;

    // Set by the scripts.
    int Show_Stata = 0;
    Array<float> Show_Delay, Show_Number;

    void Init(Unit& attacker, Unit& target, bool showHp);
    /// Writes the values to both displays, unless ShowHp is off.
    void Show();
    /// Records the unit's values on its display as those of the turn's end.
    void InitOnTrunEnd(Unit& unit);
};

}  // namespace tactics
