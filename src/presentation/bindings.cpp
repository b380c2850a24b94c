#include "presentation/bindings.h"

namespace tactics {

void DescribePresentation(Registry& registry) {
    DescribeBattleEffects(registry);
    DescribeUnitView(registry);
}

}  // namespace tactics
