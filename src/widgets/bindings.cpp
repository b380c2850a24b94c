#include "widgets/bindings.h"

namespace tactics {

void DescribeWidgets(Registry& registry) {
    DescribeTemplates(registry);
    DescribeLists(registry);
    DescribeScrollHelpers(registry);
}

}  // namespace tactics
