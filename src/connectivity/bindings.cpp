/*
 * Passes one registry to the update, link and publisher descriptions, in that order.
 */
#include "connectivity/bindings.h"

namespace tactics {

void DescribeConnectivity(Registry& registry) {
    DescribeUpdate(registry);
    DescribeLink(registry);
    DescribePublisher(registry);
}

}  // namespace tactics
