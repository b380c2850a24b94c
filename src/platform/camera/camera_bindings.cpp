/*
 * Registers the virtual camera and the camera brain as components, with their tunable fields,
 * read-only state and callable methods.
 */
#include "platform/bindings.h"
#include "platform/camera/virtual_camera.h"
#include "platform/reflect/registry.h"

namespace tactics {

void DescribeVirtualCameras(Registry& registry) {
    registry.Component<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Property("IsLive", &VirtualCamera::IsLive)
        .StaticMethod("Best", &VirtualCamera::Best);
    // Follow takes the seconds by which to advance a blend, so an extra call within a frame moves
    // a running blend further.
    registry.Component<CameraBrain>("CameraBrain")
        .Field("defaultBlend", &CameraBrain::defaultBlend)
        .Property("ActiveVirtualCamera", &CameraBrain::ActiveVirtualCamera)
        .Property("IsBlending", &CameraBrain::IsBlending)
        .Method("Follow", &CameraBrain::Follow);
}

}  // namespace tactics
