#pragma once

#include "platform/reflect/registry.h"

namespace tactics {

/// Describes all of the rules, by calling the functions below.
void DescribeBattleRules(Registry& registry);

void DescribeBattleConstants(Registry& registry);
void DescribeBattleLoop(Registry& registry);
void DescribeShows(Registry& registry);
void DescribeUnitState(Registry& registry);
void DescribeUnitRules(Registry& registry);
void DescribeSkills(Registry& registry);
void DescribeBuffs(Registry& registry);
void DescribeBuilder(Registry& registry);

}  // namespace tactics
