/*
 * Registers all of the battle rules by calling one describing function for each area, starting
 * with the constants.
 */
#include "battle_rules/bindings.h"

namespace tactics {

void DescribeBattleRules(Registry& registry) {
    DescribeBattleConstants(registry);
    DescribeBattleLoop(registry);
    DescribeShows(registry);
    DescribeUnitState(registry);
    DescribeUnitRules(registry);
    DescribeSkills(registry);
    DescribeBuffs(registry);
    DescribeBuilder(registry);
}

}  // namespace tactics
