#pragma once

#include "platform/reflect/registry.h"

namespace tactics {

/// Describes the whole presentation, by calling the functions below.
void DescribePresentation(Registry& registry);

void DescribeBattleEffects(Registry& registry);
void DescribeUnitView(Registry& registry);

}  // namespace tactics
