#pragma once

#include "platform/reflect/registry.h"

namespace tactics {

// The widgets, by topic.
void DescribeUiServices(Registry& registry);
void DescribeTextWidgets(Registry& registry);
void DescribeNumberWidgets(Registry& registry);
void DescribeDragWidgets(Registry& registry);

}  // namespace tactics
