/*
 * Copies eight values of a unit into a snapshot and from there to its display, so that the display
 * can change when the show plays and not when the rules apply the skill. The helpers list the
 * values in one shared order, and a whole set moves in a single tuple assignment. ValuesOf returns
 * copies, while the other four return references that are written through.
 */
#include "battle_rules/shows/snapshot.h"

#include <tuple>

#include "battle_rules/unit/unit.h"

namespace tactics {
namespace {

// The same eight values in each of their five places.

auto ValuesOf(const Unit& unit) {
    // Tuples are matched by position, not by name. Swapping two values in only one of the five
    // lists would still compile and put, say, the shield where the attack belongs. A support unit
    // gives its support value in the third place.
    return std::tuple(unit.m_HP, unit.m_HPmax, unit.IsSupport() ? unit.m_Suppart : unit.m_RealAtk,
                      unit.Shield_Value, unit.m_RealDef, unit.RealCrit, unit.RealCritDmg,
                      unit.m_RealAgile);
}

auto AttackerValues(UI_Data& data) {
    return std::tie(data.Atk_HP, data.Atk_HPMAX, data.Atk_AtkOrSup, data.Atk_Shield, data.Atk_Def,
                    data.Atk_Cirt, data.Atk_CirtDmg, data.Atk_Agi);
}

auto TargetValues(UI_Data& data) {
    return std::tie(data.Hit_HP, data.Hit_HPMAX, data.Hit_AtkOrSup, data.Hit_Shield, data.Hit_Def,
                    data.Hit_Cirt, data.Hit_CirtDmg, data.Hit_Agi);
}

auto ShownValues(UnitDisplay& ui) {
    return std::tie(ui.Uidata_Hp, ui.Uidata_HpMax, ui.Uidata_AtkOrSup, ui.Uidata_Shield,
                    ui.Uidata_Def, ui.Uidata_Cirt, ui.Uidata_CirtDmg, ui.Uidata_Agi);
}

auto EndValues(UnitDisplay& ui) {
    return std::tie(ui.End_Hp, ui.End_HpMax, ui.End_AtkOrSup, ui.End_Shield, ui.End_Def,
                    ui.End_Cirt, ui.End_CirtDmg, ui.End_Agi);
}

}  // namespace

void UI_Data::Init(Unit& attacker, Unit& target, bool showHp) {
    ShowHp = showHp;
    // The display is fetched now and not in Show, so one that the view makes later is not picked
    // up by this snapshot.
    Atk_RoleUI = attacker.MyAni->Display();
    AttackerValues(*this) = ValuesOf(attacker);
    Hit_RoleUI = target.MyAni->Display();
    TargetValues(*this) = ValuesOf(target);
}

void UI_Data::Show() {
    if (!ShowHp) {
        return;
    }
    // Both displays must exist once ShowHp is on. The values are written before SetHpStrip is
    // called, so that the strip can use the new ones.
    ShownValues(*Hit_RoleUI) = TargetValues(*this);
    Hit_RoleUI->SetHpStrip();
    ShownValues(*Atk_RoleUI) = AttackerValues(*this);
    Atk_RoleUI->SetHpStrip();
}

void UI_Data::InitOnTrunEnd(Unit& unit) {
    Atk_RoleUI = unit.MyAni->Display();
    Atk_Shield = unit.Shield_Value;
    // Goes to the End_ set and leaves the Uidata_ values, which may still lag behind, untouched.
    EndValues(*Atk_RoleUI) = ValuesOf(unit);
    Atk_RoleUI->SetEndHpStrip();
}

}  // namespace tactics
