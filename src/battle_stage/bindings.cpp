/*
 * Registers the whole battle stage with one registry, running the eight describers in a fixed
 * order, floor first.
 */
#include "battle_stage/bindings.h"

namespace tactics {

void DescribeBattleStage(Registry& registry) {
    DescribeFloor(registry);
    DescribeStage(registry);
    DescribeBattleCamera(registry);
    DescribeCameraUtilities(registry);
    DescribeHeadUpDisplay(registry);
    DescribeTurnStrip(registry);
    DescribeSetupPanel(registry);
    DescribeUIBridge(registry);
}

}  // namespace tactics
