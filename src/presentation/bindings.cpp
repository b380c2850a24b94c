#include "presentation/bindings.h"

namespace tactics {

void DescribePresentation(Registry& registry) {
    DescribeBattleEffects(registry);
}

}  // namespace tactics
