/*
 * Registers the presentation by passing one registry to four describing functions in turn.
 */
#include "presentation/bindings.h"

namespace tactics {

void DescribePresentation(Registry& registry) {
    DescribeBattleEffects(registry);
    DescribeExAttack(registry);
    DescribeCutscene(registry);
    DescribeUnitView(registry);
}

}  // namespace tactics
