#include "presentation/bindings.h"

namespace tactics {

void DescribePresentation(Registry& registry) {
    DescribeEffects(registry);
}

}  // namespace tactics
