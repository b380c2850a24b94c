/*
 * Declares the entry point that describes the engine to a registry, and the function for each area
 * that it calls.
 */
#pragma once

namespace tactics {

// A forward declaration is enough for references. A source file that calls the registry's methods
// must include platform/reflect/registry.h itself.
class Registry;

/// Describes the whole engine layer, by calling all of the functions below.
void DescribePlatform(Registry& registry);

void DescribeCore(Registry& registry);
void DescribeScene(Registry& registry);
void DescribePhysics(Registry& registry);
void DescribeTweens(Registry& registry);
void DescribeScript(Registry& registry);
void DescribeAssets(Registry& registry);
void DescribeNet(Registry& registry);
void DescribeAudio(Registry& registry);
void DescribeVideo(Registry& registry);
void DescribeDevice(Registry& registry);
void DescribeRender(Registry& registry);
void DescribeVirtualCameras(Registry& registry);
void DescribeRenderEffects(Registry& registry);
void DescribeAnimators(Registry& registry);
void DescribeInput(Registry& registry);
void DescribeUi(Registry& registry);
void DescribeSkeletons(Registry& registry);

}  // namespace tactics
