#pragma once

#include "platform/reflect/registry.h"

namespace tactics {

/// Describes the whole stage, by calling the functions below.
void DescribeBattleStage(Registry& registry);

void DescribeStage(Registry& registry);
void DescribeFloor(Registry& registry);
void DescribeBattleCamera(Registry& registry);
void DescribeCameraUtilities(Registry& registry);
void DescribeHeadUpDisplay(Registry& registry);
void DescribeTurnStrip(Registry& registry);
void DescribeSetupPanel(Registry& registry);
void DescribeUIBridge(Registry& registry);

}  // namespace tactics
