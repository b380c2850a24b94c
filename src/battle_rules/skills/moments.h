#pragma once

#include "battle_rules/unit/unit.h"

namespace tactics {

/// Values of a skill's m_Opportunity that the rules test for. A granted skill's is 100 higher.
enum Moment : int {
    kBeforeAttack = 2,
    kBeforeHit = 4,
    kAfterHit = 5,
    kOnSupport = 7,
    kGrantedOffset = 100,
};

/// Whether the skill fires at that moment, as its owner's or granted.
inline bool FiresAt(const CKQSkill& skill, Moment moment) {
    return skill.m_Opportunity == moment || skill.m_Opportunity == moment + kGrantedOffset;
}

using SkillList = Skills Unit::*;

// The list of `unit` in which the skill is filed; null if its moment has none.
const Skills* OwnListFor(const Unit& unit, const CKQSkill& skill);
const Skills* GrantedListFor(const Unit& unit, const CKQSkill& skill);

}  // namespace tactics
