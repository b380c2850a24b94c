#pragma once

#include "platform/render/camera.h"

namespace tactics {

/// Renders the camera on its object mirrored left to right while `flipHorizontal` is set: its
/// projection is scaled by -1 in x, and the faces' winding is swapped while it draws so that the
/// mirrored faces still face it. Without the flag it draws with the camera's own projection.
class MirrorFlipCamera : public Component, public CameraHooks {
public:
    Handle<Camera> camera;
    bool flipHorizontal = true;

    void OnWake() override;
    void OnDisable() override;

    void OnPreCull() override;
    void OnPreRender() override;
    void OnPostRender() override;
};

}  // namespace tactics
