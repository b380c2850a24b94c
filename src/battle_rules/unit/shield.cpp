/*
 * Grants, refills, drains and removes the shields that buffs give a unit. Each shield keeps its
 * own value and maximum, while the unit's Shield_Value and Shield_Value_Max carry the totals, so
 * both levels must change by the same amounts. Changes to the total value go through
 * SetShield_Value_Add, which also puts the number on a show when there are views.
 */
#include "battle_rules/unit/shield.h"

#include "battle_rules/arithmetic.h"
#include "battle_rules/buffs/buff.h"
#include "battle_rules/lists.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"

namespace tactics {
namespace {

Ref<Shield> ShieldOf(const Unit& unit, const Ref<BuffTab>& buff) {
    return FirstWhere(unit.ListShield,
                      [&](const Ref<Shield>& shield) { return shield->BuffTab == buff; });
}

}  // namespace

void CBattleRoleData::SetShield(Unit& unit, int value, int type, Ref<BuffTab> buff,
                                TriggerTime trigger) {
    if (trigger != TriggerTime::OnEveryRound) {
        const auto shield = New<Shield>();
        shield->Type = type;
        shield->Value = value;
        shield->Value_Max = value;
        shield->BuffTab = std::move(buff);
        unit.ListShield.Add(shield);
        Raise(unit.Shield_Value_Max, value);
        Shield::SetShield_Value_Add(unit, value, nullptr);
    } else if (const Ref<Shield> shield = ShieldOf(unit, buff)) {
        // Caps the refill at the maximum: a shield at 80 of 100 that is given 30 gains 20, and the
        // unit's total rises by the same 20.
        const bool overflows = WrapAdd(shield->Value, value) > shield->Value_Max;
        const int refill = overflows ? WrapSub(shield->Value_Max, shield->Value) : value;
        Raise(shield->Value, refill);
        Shield::SetShield_Value_Add(unit, refill, nullptr);
    }
}

// Takes a loss as a negative change and returns what the shields let through, also negative. With
// shields of 30 and 30, -50 empties the first, leaves 10 in the second and returns 0; -70 breaks
// both and returns -10.
int Shield::UseShield(Unit& unit, int change, Ref<Atk_Show> show, AddShowType phase) {
    if (unit.ListShield.IsEmpty()) {
        return change;
    }
    int damage = WrapSub(0, change);
    int absorbed = 0;
    std::vector<Ref<Shield>> broken;
    for (const auto shield : unit.ListShield) {
        // A shield that is emptied exactly holds; the next hit breaks it.
        const bool holds = damage <= shield->Value;
        const int taken = holds ? damage : shield->Value;
        Lower(shield->Value, taken);
        Lower(damage, taken);
        Raise(absorbed, taken);
        if (holds) {
            break;
        }
        broken.push_back(shield);
    }
    SetShield_Value_Add(unit, WrapSub(0, absorbed), std::move(show));
    // A buff with two broken shields ends twice, and takes one of them along each time.
    for (const Ref<Shield>& shield : broken) {
        // Shields of kLastingType stay in the list at 0, where SetShield can refill them on a
        // later round. The others go only now, after the walk over ListShield, because ending a
        // buff can change that list.
        if (shield->Type != kLastingType) {
            ReMoveShield_ValueRemove(unit, shield->BuffTab, phase);
        }
    }
    return WrapSub(0, damage);
}

void Shield::SetShield_Value_Add(Unit& unit, int change, Ref<Atk_Show> show) {
    Raise(unit.Shield_Value, change);
    if (change == 0 || CKQBattleLoop::OnlyFightData) {
        return;
    }
    const auto number = New<AtkNumber>();
    number->Role = unit;
    number->intDmg = change;
    number->tempSkillType = AtkNumberType::Shield;
    if (!show) {
        show = New<Atk_Show>();
        show->AtkTime = AtkShowType::Immediately;
        // Only a show made here is filed; one that was passed in is left for the caller to file.
        CBattleData::List_Atk_Show.Add(show);
    }
    show->List_AtkNumber.Add(number);
}

void Shield::ReMoveShield_TimeOutOrRemove(Unit& unit, Ref<tactics::BuffTab> buff, TriggerTime) {
    if (const Ref<Shield> shield = ShieldOf(unit, buff)) {
        // The totals drop before the shield leaves the list. One with 40 of 100 left takes 100 off
        // the maximum and 40 off the value; a broken one has 0 left, so no number appears.
        Lower(unit.Shield_Value_Max, shield->Value_Max);
        SetShield_Value_Add(unit, WrapSub(0, shield->Value), nullptr);
        unit.ListShield.Remove(shield);
    }
}

void Shield::ReMoveShield_ValueRemove(Unit& unit, Ref<tactics::BuffTab> buff, AddShowType phase) {
    tactics::BuffTab::RealReMoveBuff_One(unit, std::move(buff), TriggerTime::OnShiedlConsume,
                                         phase);
}

}  // namespace tactics
