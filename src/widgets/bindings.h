#pragma once

#include "platform/reflect/registry.h"

namespace tactics {

/// Describes the UI widgets to the scripts and the templates.
void DescribeWidgets(Registry& registry);

// The parts of DescribeWidgets.
void DescribeTemplates(Registry& registry);
void DescribeLists(Registry& registry);
void DescribeScrollHelpers(Registry& registry);
void DescribeUiServices(Registry& registry);
void DescribeTextWidgets(Registry& registry);
void DescribeNumberWidgets(Registry& registry);
void DescribeDragWidgets(Registry& registry);
void DescribeScreenEffects(Registry& registry);
void DescribeCameraEffects(Registry& registry);
void DescribeMeshHelpers(Registry& registry);
void DescribeVideoPanels(Registry& registry);
void DescribeTweenedWidgets(Registry& registry);
void DescribeCurveWidgets(Registry& registry);
void DescribeSteppedWidgets(Registry& registry);

}  // namespace tactics
