/*
 * Fills one registry by running the widget groups' describe functions in turn; a new group needs
 * its own call in DescribeWidgets to be registered along with the others.
 */
#include "widgets/bindings.h"

namespace tactics {

void DescribeWidgets(Registry& registry) {
    DescribeTemplates(registry);
    DescribeLists(registry);
    DescribeScrollHelpers(registry);
    DescribeUiServices(registry);
    DescribeTextWidgets(registry);
    DescribeNumberWidgets(registry);
    DescribeDragWidgets(registry);
    DescribeScreenEffects(registry);
    DescribeMeshHelpers(registry);
    DescribeVideoPanels(registry);
    DescribeTweenedWidgets(registry);
    DescribeCurveWidgets(registry);
    DescribeSteppedWidgets(registry);
}

}  // namespace tactics
