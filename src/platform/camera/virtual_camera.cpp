/*
 * Moves real cameras to the best live virtual camera. Enabling a virtual camera or a brain adds it
 * to the lists of one shared VirtualCameras service, and disabling takes it out. In the frame's
 * virtual-camera phase the service calls Follow on each brain, which picks the best camera, starts
 * or advances a blend, and writes the pose to its own object.
 */
#include "platform/camera/virtual_camera.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/tween/ease.h"

namespace tactics {
namespace {

/// The live virtual cameras and the brains, which the frame moves after the late steps.
class VirtualCameras {
public:
    VirtualCameras() {
        // The callback captures this, so the service must stay at its address for as long as the
        // world can run the phase.
        World::Current().AddToFrame(Phase::VirtualCameras, [this] { FollowAll(); });
    }

    // Counts from 1, because an enabledAt_ of 0 means not live.
    uint64_t NextOrder() { return ++enabledCount_; }

    std::vector<VirtualCamera*> live;
    std::vector<CameraBrain*> brains;

private:
    void FollowAll() {
        // A copy: a brain runs no hook, but stays safe if one is added in between.
        for (CameraBrain* brain : std::vector(brains)) {
            brain->Follow(Time::Delta());
        }
    }

    uint64_t enabledCount_ = 0;
};

template <class T>
void Forget(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}

}  // namespace

void VirtualCamera::OnEnable() {
    VirtualCameras& all = Service<VirtualCameras>();
    enabledAt_ = all.NextOrder();
    all.live.push_back(this);
}

void VirtualCamera::OnDisable() {
    enabledAt_ = 0;
    Forget(Service<VirtualCameras>().live, this);
}

CameraPose VirtualCamera::Pose() const {
    const SceneObject& self = Owner();
    CameraPose pose{self.Position(), self.Rotation(), fieldOfView};
    if (lookAt) {
        const Vector3 toward = lookAt->Position() - pose.position;
        // A target at the camera's own position gives no direction to face, so the object's
        // rotation stays.
        if (glm::length(toward) > 1e-5f) {
            pose.rotation = LookRotation(toward);
        }
    }
    return pose;
}

Handle<VirtualCamera> VirtualCamera::Best() {
    const std::vector<VirtualCamera*>& live = Service<VirtualCameras>().live;
    // Of priorities 10, 10 and 5 enabled in that order, the second wins: priority decides first,
    // then the later enabling.
    const auto best = std::max_element(live.begin(), live.end(), [](auto* a, auto* b) {
        return a->priority != b->priority ? a->priority < b->priority
                                          : a->enabledAt_ < b->enabledAt_;
    });
    return best == live.end() ? nullptr : Handle<VirtualCamera>(*best);
}

void CameraBrain::OnEnable() {
    Service<VirtualCameras>().brains.push_back(this);
}

void CameraBrain::OnDisable() {
    Forget(Service<VirtualCameras>().brains, this);
}

void CameraBrain::Follow(float seconds) {
    const Handle<VirtualCamera> best = VirtualCamera::Best();
    // With nothing live the camera stays where it is. active_ is kept, so the same camera coming
    // back is cut to, not blended to.
    if (!best) {
        blendLength_ = 0;
        return;
    }
    if (best != active_) {
        // The first camera ever found is cut to; later ones are blended to from wherever the
        // camera is, which may be the middle of another blend.
        const bool hadOne = active_ != nullptr || blendLength_ > 0;
        active_ = best;
        from_ = Current();
        blendLength_ = hadOne ? std::max(defaultBlend, 0.0f) : 0;
        // The frame of the switch adds no time, so a blend starts exactly at from_. At 0.5 seconds
        // a frame, a blend of 2 seconds ends on the fourth frame after it.
        blendElapsed_ = 0;
    } else if (blendLength_ > 0) {
        blendElapsed_ += seconds;
    }
    // The goal is read anew each frame, so a blend also tracks a virtual camera that moves.
    const CameraPose goal = active_->Pose();
    // The test for a zero length comes first and also keeps the division below from dividing by
    // zero.
    if (blendLength_ <= 0 || blendElapsed_ >= blendLength_) {
        blendLength_ = 0;
        Apply(goal);
        return;
    }
    const float t = Eased(Ease::InOutSine, blendElapsed_ / blendLength_);
    Apply({Lerp(from_.position, goal.position, t), glm::slerp(from_.rotation, goal.rotation, t),
           Lerp(from_.fieldOfView, goal.fieldOfView, t)});
}

CameraPose CameraBrain::Current() const {
    const Camera* camera = Owner().FindComponent<Camera>();
    return {Owner().Position(), Owner().Rotation(), camera ? camera->fieldOfView : 60};
}

void CameraBrain::Apply(const CameraPose& pose) {
    SceneObject& self = Owner();
    self.SetPosition(pose.position);
    self.SetRotation(pose.rotation);
    if (Camera* camera = self.FindComponent<Camera>()) {
        camera->fieldOfView = pose.fieldOfView;
    }
}

}  // namespace tactics
