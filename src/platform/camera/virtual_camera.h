#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace tactics {

/// Where a camera is and what it sees.
struct CameraPose {
    Vector3 position{0};
    Quaternion rotation;
    float fieldOfView = 60;
};

/// A place for a real camera to be. While it is active and enabled it is live, and the brain of
/// every real camera takes on the pose of the live one of highest priority; of equals, the one
/// enabled last. So showing one and hiding another is a switch.
class VirtualCamera : public Component {
public:
    int priority = 10;
    /// When set, the camera faces it from the object's position; otherwise it takes the object's
    /// rotation.
    Handle<SceneObject> lookAt;
    float fieldOfView = 60;  // vertical, in degrees

    void OnEnable() override;
    void OnDisable() override;

    CameraPose Pose() const;
    bool IsLive() const { return enabledAt_ != 0; }

    /// The one that a brain takes on; empty when none is live.
    static Handle<VirtualCamera> Best();

private:
    uint64_t enabledAt_ = 0;  // 0 while not live
};

/// On a real camera: moves the camera to the best virtual camera in the virtual-camera pass of
/// each frame, blending over `defaultBlend` seconds of game time whenever the best one changes.
class CameraBrain : public Component {
public:
    float defaultBlend = 2;  // seconds, eased in and out; 0 cuts

    void OnEnable() override;
    void OnDisable() override;

    /// The virtual camera that the brain follows or blends to; before its first pass, the one
    /// that it will take.
    Handle<VirtualCamera> ActiveVirtualCamera() const {
        return active_ ? active_ : VirtualCamera::Best();
    }
    bool IsBlending() const { return blendLength_ > 0; }
    /// Places the camera for this frame. The frame calls it; a test may too.
    void Follow(float seconds);

private:
    CameraPose Current() const;
    void Apply(const CameraPose& pose);

    Handle<VirtualCamera> active_;
    CameraPose from_;
    float blendLength_ = 0;  // 0 while not blending
    float blendElapsed_ = 0;
};

}  // namespace tactics
