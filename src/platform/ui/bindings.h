#pragma once

namespace tactics {

class Registry;

// The parts of DescribeUi.
void DescribeUiCanvases(Registry& registry);
void DescribeUiGraphics(Registry& registry);
void DescribeUiLayout(Registry& registry);
void DescribeUiEvents(Registry& registry);
void DescribeUiControls(Registry& registry);

}  // namespace tactics
