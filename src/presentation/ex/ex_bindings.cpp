#include "presentation/bindings.h"
#include "presentation/ex/mirror_flip_camera.h"

namespace tactics {

void DescribeExAttack(Registry& registry) {
    registry.Component<MirrorFlipCamera>("MirrorFlipCamera")
        .Field("camera", &MirrorFlipCamera::camera)
        .Field("flipHorizontal", &MirrorFlipCamera::flipHorizontal);
}

}  // namespace tactics
