/*
 * DescribePlatform hands one registry to each engine area's describe function in turn. An area
 * described by a new function reaches the registry through this entry point only once its call is
 * added here.
 */
#include "platform/bindings.h"

namespace tactics {

void DescribePlatform(Registry& registry) {
    DescribeCore(registry);
    DescribeScene(registry);
    DescribePhysics(registry);
    DescribeTweens(registry);
    DescribeScript(registry);
    DescribeAssets(registry);
    DescribeNet(registry);
    DescribeAudio(registry);
    DescribeVideo(registry);
    DescribeDevice(registry);
    DescribeRender(registry);
    DescribeVirtualCameras(registry);
    DescribeRenderEffects(registry);
    DescribeAnimators(registry);
    DescribeInput(registry);
    DescribeUi(registry);
    DescribeSkeletons(registry);
}

}  // namespace tactics
