#pragma once

#include "platform/reflect/registry.h"

namespace tactics {

/// Describes the whole presentation, by calling the functions below.
void DescribePresentation(Registry& registry);

void DescribeBattleEffects(Registry& registry);
/// The EX attack's movie player, mirror camera and portrait cut-in.
void DescribeExAttack(Registry& registry);
/// The staged machine cut-scene.
void DescribeCutscene(Registry& registry);
void DescribeUnitView(Registry& registry);

}  // namespace tactics
