#pragma once

namespace tactics {

class Registry;

/// Describes the whole layer, by calling all of the functions below.
void DescribeConnectivity(Registry& registry);

void DescribeUpdate(Registry& registry);
void DescribeLink(Registry& registry);
void DescribePublisher(Registry& registry);

}  // namespace tactics
