#include "presentation/ex/mirror_flip_camera.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/graphics.h"
#include "platform/scene/world.h"

namespace tactics {

void MirrorFlipCamera::OnWake() {
    camera = Owner().GetComponent<Camera>();
}

void MirrorFlipCamera::OnDisable() {
    // The camera keeps no mirror of ours once we stop reacting to its renders.
    if (camera) {
        camera->ResetProjectionMatrix();
    }
}

void MirrorFlipCamera::OnPreCull() {
    if (!camera) {
        return;
    }
    // From the camera's own projection each time, so that flips never pile up.
    camera->ResetProjectionMatrix();
    const float sign = flipHorizontal ? -1.0f : 1.0f;
    camera->SetProjectionMatrix(glm::scale(camera->ProjectionMatrix(), Vector3(sign, 1, 1)));
}

void MirrorFlipCamera::OnPreRender() {
    if (camera && flipHorizontal) {
        Service<Graphics>().invertCulling = true;
    }
}

void MirrorFlipCamera::OnPostRender() {
    Service<Graphics>().invertCulling = false;
}

}  // namespace tactics
