#pragma once

#include "battle_rules/buffs/buff.h"
#include "battle_rules/unit/flags.h"
#include "battle_rules/unit/unit.h"

// Skills and buffs made as the scripts make them, for tests that need a few of each.

namespace tactics {

/// What a test says of a skill; the rest stays as a new skill has it.
struct SkillSpec {
    int id = 1;
    int firstClass = CKQSkill::kBuff;
    SkillKind kind = SkillKind::Null;
    SkillReach reach = SkillReach::Enemy;
    int turns = 2;
    int moment = 0;
    std::string exceptions;
};

inline Ref<CKQSkill> MakeSkill(const SkillSpec& spec) {
    auto skill = New<CKQSkill>();
    skill->m_Id = spec.id;
    skill->Skilltype1 = spec.firstClass;
    skill->Skilltype2 = spec.kind;
    skill->Object = spec.reach;
    skill->m_Time = spec.turns;
    skill->m_Opportunity = spec.moment;
    skill->m_Exception = spec.exceptions;
    skill->Analysis_Exception();
    return skill;
}

/// Gives the unit a counted state once more, through the setter that the scripts call.
inline void RaiseFlag(Unit& unit, bool Unit::*flag) {
    for (const CountedFlag& row : kCountedFlags) {
        if (row.flag == flag) {
            row.Set(unit, true);
            return;
        }
    }
    throw Error("no counted flag of that name");
}

inline Ref<Buff_Type_Number> Entry(int code, float amount) {
    auto entry = New<Buff_Type_Number>();
    entry->m_Type = code;
    entry->m_Number = amount;
    return entry;
}

}  // namespace tactics
