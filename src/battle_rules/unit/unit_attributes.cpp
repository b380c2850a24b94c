/*
 * Turns a unit's base attributes and its buffs into the real values, and keeps the overrides of
 * its target mode. For most attributes an Add method raises the stored sum of buffs and hands it
 * to the matching Set, which works out the real value afresh from the base, so rounding and limits
 * never pile up. Skill defence and attack keep a list of entries instead, which is summed again at
 * each change. Limits bear on the result and not on the stored sum, so a change and its opposite
 * cancel out even when a limit was reached in between.
 */
#include <numeric>

#include "battle_rules/arithmetic.h"
#include "battle_rules/buffs/buff.h"
#include "battle_rules/unit/unit.h"

namespace tactics {
namespace {

/// Keeps an entry such as 0.39 from being stored one short.
constexpr float kEntryNudge = 0.01f;

/// Adds a ratio to a sum of buffs, and returns the new sum.
int AddRatio(int& sum, float ratio) {
    // The sum is a reference to the unit's own field, so the change is stored before any Set
    // method reads it.
    Raise(sum, ToTenThousandths(ratio));
    return sum;
}

/// Adds or removes an entry, and returns the sum of all.
int ChangeEntries(const List<int>& entries, float ratio, bool isAdded) {
    // Removal finds an entry by its number, so both directions must convert the ratio in the same
    // way. With 3900 and 1000 in the list, removing 0.39 leaves a sum of 1000.
    const int entry = ToTenThousandths(ratio, kEntryNudge);
    if (isAdded) {
        entries.Add(entry);
    } else {
        entries.Remove(entry);
    }
    return std::accumulate(entries.View().begin(), entries.View().end(), 0, WrapAdd);
}

// Rounds down: a value of 10 at 12500 ten-thousandths is 12.5 and becomes 12.
int Scaled(int value, int tenThousandths) {
    return FloorToInt(ToRatio(tenThousandths) * static_cast<float>(value));
}

}  // namespace

void CBattleRoleData::AddAtk(Unit& unit, float ratio) {
    SetAtk(unit, AddRatio(unit.m_BuffAtk, ratio));
}

// The sum is used but not stored, so a later AddAtk starts from m_BuffAtk again, whatever was
// passed here. A base of 200 with a sum of 2500 gives 250, if the limits let 12500 through.
void CBattleRoleData::SetAtk(Unit& unit, int sum) {
    const int factor = Limit(WrapAdd(CBattleData::TenThousand, sum), CBattleData::m_MinAtkUp,
                             CBattleData::m_MaxAtkUp);
    unit.m_RealAtk = Scaled(unit.m_Atk, factor);
}

void CBattleRoleData::AddDef(Unit& unit, float ratio) {
    SetDef(unit, AddRatio(unit.m_BuffDef, ratio));
}

// Base and sum are added as floats here, unlike in the other setters: 1000 and 500 make 1500, thus
// 0.15 before the limits.
void CBattleRoleData::SetDef(Unit& unit, float sum) {
    unit.m_RealDef = unit.Clock_Def ? ToRatio(unit.Clock_Def_N)
                                    : Limit(ToRatio(static_cast<float>(unit.m_Def) + sum),
                                            CBattleData::m_MinDef, CBattleData::m_MaxDef);
}

void CBattleRoleData::SetClock_Def(Unit& unit, bool isLocked, float ratio) {
    unit.Clock_Def_N = ToTenThousandths(ratio);
    unit.Clock_Def = isLocked;
    // Must come last, since SetDef reads both lock fields. Buffs that changed during a lock were
    // still added to m_BuffDef, so unlocking brings them all into effect at once.
    SetDef(unit, unit.m_BuffDef);
}

void CBattleRoleData::AddCrit(Unit& unit, float ratio) {
    SetCrit(unit, AddRatio(unit.m_BuffCrit, ratio));
}

void CBattleRoleData::SetCrit(Unit& unit, int sum) {
    unit.RealCrit = unit.Clock_Crit ? ToRatio(unit.Clock_Crit_N)
                                    : Limit(ToRatio(WrapAdd(unit.Crit, sum)),
                                            CBattleData::m_MinCrit, CBattleData::m_MaxCrit);
}

void CBattleRoleData::SetClock_Crit(Unit& unit, bool isLocked, float ratio) {
    unit.Clock_Crit_N = ToTenThousandths(ratio);
    unit.Clock_Crit = isLocked;
    SetCrit(unit, unit.m_BuffCrit);
}

void CBattleRoleData::AddAgile(Unit& unit, float ratio) {
    SetAgile(unit, AddRatio(unit.m_BuffAgile, ratio));
}

void CBattleRoleData::SetAgile(Unit& unit, int sum) {
    unit.m_RealAgile = unit.Clock_Agi ? ToRatio(unit.Clock_Agi_N)
                                      : Limit(ToRatio(WrapAdd(unit.m_Agile, sum)),
                                              CBattleData::m_MinAgi, CBattleData::m_MaxAgi);
}

void CBattleRoleData::SetClock_Agi(Unit& unit, bool isLocked, float ratio) {
    unit.Clock_Agi_N = ToTenThousandths(ratio);
    unit.Clock_Agi = isLocked;
    SetAgile(unit, unit.m_BuffAgile);
}

void CBattleRoleData::AddCritDMG(Unit& unit, float ratio) {
    SetCritDMG(unit, AddRatio(unit.m_BuffCritDmg, ratio));
}

// Has a lower limit only, and no lock.
void CBattleRoleData::SetCritDMG(Unit& unit, int sum) {
    unit.RealCritDmg = std::max(ToRatio(WrapAdd(unit.CritDmg, sum)), CBattleData::m_MinCritDMG);
}

void CBattleRoleData::AddSuppart(Unit& unit, float ratio) {
    SetSuppart(unit, AddRatio(unit.m_BuffSuppart, ratio));
}

void CBattleRoleData::SetSuppart(Unit& unit, int sum) {
    unit.m_RealSuppart = ToRatio(std::max(WrapAdd(unit.m_Suppart, sum), 0));
}

// Shares both the sum and the real value with AddSuppart, so whichever pair ran last decides which
// lower limit holds.
void CBattleRoleData::AddSup(Unit& unit, float ratio) {
    SetSup(unit, AddRatio(unit.m_BuffSuppart, ratio));
}

void CBattleRoleData::SetSup(Unit& unit, int sum) {
    unit.m_RealSuppart = std::max(ToRatio(WrapAdd(unit.m_Suppart, sum)), CBattleData::m_MinAgi);
}

void CBattleRoleData::SetSkillDef(Unit& unit, float ratio, bool isAdded) {
    const int sum = ChangeEntries(unit.SkillDefBuff, ratio, isAdded);
    // Without entries the value is a plain 0, and neither the factor nor the limits apply.
    if (unit.SkillDefBuff.IsEmpty()) {
        unit.SkillDef = 0;
        unit.RealSkillDef = 0;
        return;
    }
    unit.SkillDef = Limit(FloorToInt(CBattleData::m_Skilldef_k * static_cast<float>(sum)),
                          CBattleData::m_MinSkillDef, CBattleData::m_MaxSkillDef);
    unit.RealSkillDef = ToRatio(unit.SkillDef);
}

// Unlike SkillDef, the sum is taken as it is, with no factor and no limits.
void CBattleRoleData::SetSkillAtk(Unit& unit, float ratio, bool isAdded) {
    const int sum = ChangeEntries(unit.SkillAtkBuff, ratio, isAdded);
    if (unit.SkillAtkBuff.IsEmpty()) {
        unit.RealSkillAtk = 0;  // SkillAtk keeps its last value
        return;
    }
    unit.SkillAtk = sum;
    unit.RealSkillAtk = ToRatio(sum);
}

void CBattleRoleData::SetDodgeDmg(Unit& unit, float ratio) {
    Raise(unit.AgileDMG, ToTenThousandths(ratio, kEntryNudge));
    unit.RealAgileDMG = ToRatio(unit.AgileDMG);
}

void CBattleRoleData::SetHPmax(Unit& unit, float ratio, bool) {
    // m_BuffHPmax starts at 10000, so the sum is already the whole factor. A ratio of -0.25 makes
    // it 7500, and a base of 1000 then gives 750.
    const int factor = std::max(AddRatio(unit.m_BuffHPmax, ratio), CBattleData::m_MinSkillHPMax);
    unit.m_HPmax = Scaled(unit.m_BaseHPmax, factor);
    // Current hit points are only ever cut here; a higher maximum doesn't heal.
    unit.m_HP = std::min(unit.m_HP, unit.m_HPmax);
}

void CBattleRoleData::RemoveSkillDef(Unit& unit, AddShowType phase) {
    BuffTab::RemoveBuffType_SkillType2(unit, SkillKind::SkillDef, phase, false);
}

void CBattleRoleData::RemoveSkillAtk(Unit& unit, AddShowType phase) {
    // Asks for a first class that no skill of the game has, so it ends nothing; replays agree.
    BuffTab::RemoveBuffType_SillType1(unit, static_cast<int>(SkillKind::SkillDef), phase);
}

void CBattleRoleData::SetAttacktarget(Unit& unit, Ref<BuffTab> buff, int mode) {
    // The basic mode is saved only before the first override; otherwise a second one would save
    // the first one's mode as the basic one. With basic mode 1 and overrides 3 and then 5, ending
    // the 5 gives 3, and ending the 3 as well gives 1.
    if (unit.Attacktarget_id.IsEmpty()) {
        unit.Attacktarget_Basics = unit.m_Attacktarget;
    }
    unit.Attacktarget_id.Add(std::move(buff));
    unit.Attacktarget_type.Add(mode);
    unit.m_Attacktarget = mode;
}

void CBattleRoleData::RemoveAttackmode(Unit& unit, Ref<BuffTab> buff) {
    // A buff may have been added more than once, so this goes on until none of its entries is
    // left. Both lists lose the same index, which keeps each mode beside its buff.
    for (int index; (index = unit.Attacktarget_id.IndexOf(buff)) >= 0;) {
        unit.Attacktarget_id.RemoveAt(index);
        unit.Attacktarget_type.RemoveAt(index);
    }
    unit.m_Attacktarget =
        unit.Attacktarget_type.IsEmpty() ? unit.Attacktarget_Basics : unit.Attacktarget_type.Last();
}

}  // namespace tactics
