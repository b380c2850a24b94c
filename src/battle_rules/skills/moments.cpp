/*
 * Finds the list of a unit that a skill belongs in, from the skill's m_Opportunity. Both lookups
 * walk one table: the owner's list is matched by the plain moment, the granted list by the moment
 * plus kGrantedOffset.
 */
#include "battle_rules/skills/moments.h"

namespace tactics {
namespace {

// Moments without a row, such as 10 and 19, have no list at all. A null granted member marks a
// moment that has an owner's list only.
constexpr struct {
    int moment;
    SkillList own, granted;
} kListsByMoment[] = {
    {1, &Unit::m_OwnGameStartSkills, nullptr},
    {2, &Unit::m_OwnBefAtkSkills, &Unit::m_GotBefAtkSkills},
    {3, &Unit::m_OwnAftAtkSkills, &Unit::m_GotAftAtkSkills},
    {4, &Unit::m_OwnBefHitSkills, &Unit::m_GotBefHitSkills},
    {5, &Unit::m_OwnAftHitSkills, &Unit::m_GotAftHitSkills},
    {6, &Unit::m_OwnOnDeathSkills, &Unit::m_GotOnDeathSkills},
    {7, &Unit::m_OwnOnSupportSkills, &Unit::m_GotOnDeathSkills},  // not m_GotOnSupportSkills
    {8, &Unit::m_OwnEXTurnStart, nullptr},
    {9, &Unit::m_OwnEXTurnEnd, nullptr},
    {11, &Unit::m_OwnRoundStart, &Unit::m_GotRoundStart},
    {12, &Unit::m_OwnHitTurnStart, &Unit::m_GotHitTurnStart},
    {13, &Unit::m_OwnHitTurnEnd, &Unit::m_GotHitTurnEnd},
    {14, &Unit::m_OwnAtkTurnStart, &Unit::m_GotAtkTurnStart},
    {15, &Unit::m_OwnAtkTurnEnd, &Unit::m_GotAtkTurnEnd},
    {16, &Unit::m_OwnRoundEnd, &Unit::m_GotRoundEnd},
    {17, &Unit::OwnBefHitSkills_Once, &Unit::GotBefHitSkills_Once},
    {18, &Unit::OwnBefAtkSkills_Once, &Unit::GotBefAtkSkills_Once},
    {20, &Unit::OwnEXTurnEnd_Dead, nullptr},
    {21, &Unit::OwnAftHitSkills_Once, &Unit::GotAftHitSkills_Once},
    {22, &Unit::OwnAftAtkSkills_Once, &Unit::GotAftAtkSkills_Once},
};

}  // namespace

// The result points into the unit, so it is valid only as long as the unit is. For 102 this gives
// null, while GrantedListFor gives m_GotBefAtkSkills.
const Skills* OwnListFor(const Unit& unit, const CKQSkill& skill) {
    for (const auto& row : kListsByMoment) {
        if (row.moment == skill.m_Opportunity) {
            return &(unit.*row.own);
        }
    }
    return nullptr;
}

const Skills* GrantedListFor(const Unit& unit, const CKQSkill& skill) {
    for (const auto& row : kListsByMoment) {
        // The null test comes first because applying a null member pointer is undefined; 101
        // therefore ends in null.
        if (row.granted && row.moment + kGrantedOffset == skill.m_Opportunity) {
            return &(unit.*row.granted);
        }
    }
    return nullptr;
}

}  // namespace tactics
