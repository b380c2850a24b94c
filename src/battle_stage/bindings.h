#pragma once

#include "platform/reflect/registry.h"

namespace tactics {

/// Describes the head-up displays, the turn strip and the team-setup panel.
void DescribeStageDisplays(Registry& registry);

void DescribeHeadUpDisplay(Registry& registry);
void DescribeTurnStrip(Registry& registry);
void DescribeSetupPanel(Registry& registry);

}  // namespace tactics
