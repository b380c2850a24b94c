#include "frame/bindings.h"

namespace tactics {

void DescribeFrame(Registry& registry) {
    DescribeHost(registry);
    DescribeContentRecords(registry);
    DescribeContent(registry);
    DescribePools(registry);
    DescribeSound(registry);
    DescribeTimers(registry);
    DescribeTools(registry);
    DescribeUiRoot(registry);
    DescribePortraits(registry);
    DescribeEffects(registry);
    DescribeScenes(registry);
}

}  // namespace tactics
