#include "battle_stage/bindings.h"

namespace tactics {

void DescribeStageDisplays(Registry& registry) {
    DescribeHeadUpDisplay(registry);
    DescribeTurnStrip(registry);
    DescribeSetupPanel(registry);
}

}  // namespace tactics
