#pragma once

#include "battle_rules/types.h"

namespace tactics {

/// One shield on a unit. It lasts as long as its buff.
class Shield : public Record {
public:
    /// A shield of this type stays when used up; any other ends its buff.
    static constexpr int kLastingType = 2;

    int Type = 1;
    int Value = 1;
    int Value_Max = 1;
    Ref<tactics::BuffTab> BuffTab;

    /// Takes a hit's change of hit points, negative for damage, and returns what gets through.
    static int UseShield(Unit& unit, int change, Ref<Atk_Show> show, AddShowType phase);
    /// Changes the unit's total, and stages that number with `show` or else on its own.
    static void SetShield_Value_Add(Unit& unit, int change, Ref<Atk_Show> show);
    static void ReMoveShield_TimeOutOrRemove(Unit& unit, Ref<tactics::BuffTab> buff, TriggerTime);
    static void ReMoveShield_ValueRemove(Unit& unit, Ref<tactics::BuffTab> buff, AddShowType phase);
};

// Immunities to damage. The scripts make, count and heed them; they leave with their buff.

class ImmuneDmg_NAtkCout : public Record {
public:
    int NormalAttack_Cout = 0;
    Ref<BuffTab> buffTab;
};

class ImmuneDmg_AtkLateCout : public Record {
public:
    int NormalAttackLate_Cout = 0;
    Ref<BuffTab> buffTab;
    int SkillId = 0;
};

}  // namespace tactics
