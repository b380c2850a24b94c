/*
 * Shows a portrait through a camera that draws into a texture, and drives its motions and look
 * target. Init wires the texture and starts clip 0; PlayAniIndex starts a motion and sets two
 * countdowns, one back to idle and one that suspends following. OnStep runs both countdowns and
 * moves the target. The camera, the image and the look target must be assigned beforehand, as they
 * are used without a test.
 */
#include "frame/portraits/portrait_model.h"

#include "frame/ui/pointer_events.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

constexpr int kTextureSize = 2048;
// A mask with bit 9 alone, 512, so the camera draws layer 9 and nothing else.
constexpr int kPortraitLayerMask = 1 << 9;

}  // namespace

void Live2dModel::Init() {
    const Ref<RenderTexture> texture = New<RenderTexture>(kTextureSize, kTextureSize);
    Camera& camera = *l2dCamera;
    RawImage& shown = *ShowRt;
    camera.targetTexture = texture;
    camera.cullingMask = kPortraitLayerMask;
    shown.texture = texture;
    PlayMotion(Clip(0), true);
}

const Ref<SkeletonClip>& Live2dModel::Clip(int index) const {
    if (!AllAnimationClip || index < 0 || index >= AllAnimationClip.Count()) {
        throw Error("the portrait \"{}\" has no motion {}", Owner().Name(), index);
    }
    return AllAnimationClip[index];
}

void Live2dModel::PlayMotion(Ref<SkeletonClip> clip, bool _loop) {
    if (_motionController && clip) {
        _motionController->Play(std::move(clip), 0, 2, _loop, 1);
    }
}

void Live2dModel::PlayAniIndex(int index) {
    // Fetched before any field changes, so a bad index throws and leaves the current motion and
    // countdowns untouched.
    const Ref<SkeletonClip> clip = Clip(index);
    ClipIndex = index;
    ContLook = true;
    ContLook_time = ContLook_time_max;
    if (index != 0) {
        nextToIdle_time = clip->Duration();
        nextToIdle = true;
        PlayMotion(clip, false);
    } else {
        nextToIdle = false;
        PlayMotion(clip, true);
    }
    if (UIEvent::GetButton_Down()) {
        FollowPointer();
    }
}

void Live2dModel::OnStep() {
    const float step = Time::Delta();
    if (play) {
        // Cleared before Clip can throw, so a bad ClipIndex raises one error instead of one every
        // frame.
        play = false;
        PlayMotion(Clip(ClipIndex), false);
    }
    if (nextToIdle) {
        nextToIdle_time -= step;
        if (nextToIdle_time < 0) {
            nextToIdle = false;
            PlayMotion(Clip(0), true);
        }
    }
    // The glide runs every frame, even while the pointer is held; FollowPointer then overwrites
    // its result further down. On release the target therefore glides from the last pointer
    // position. The velocity fields carry each axis's motion from frame to frame.
    SceneObject& target = *looatkGo;
    const Vector3 at = target.LocalPosition();
    target.SetLocalPosition({SmoothDamp(at.x, 0, velocity.x, speed, step),
                             SmoothDamp(at.y, 0, velocity.y, speed, step),
                             SmoothDamp(at.z, 0, velocity.z, speed, step)});
    if (ContLook) {
        ContLook_time -= step;
        // Following resumes on the frame after this one, because the pointer test sits in the else
        // branch.
        if (ContLook_time < 0) {
            ContLook = false;
        }
    } else if (UIEvent::GetButton_Downing()) {
        FollowPointer();
    }
}

void Live2dModel::FollowPointer() {
    SceneObject& target = *looatkGo;
    const auto width = static_cast<float>(Service<Screen>().Width());
    const auto height = static_cast<float>(Service<Screen>().Height());
    const float x = UIEvent::GetInput_X(), y = UIEvent::GetInput_Y();
    // Offsets are scaled by the screen size, so the full width spans `scal` units. On a 1280 by
    // 720 screen with the default fields, a pointer at (613, 440) gives (10, 0, 0), and x = 1253
    // gives 10 + 640 * 10 / 1280 = 15.
    target.SetLocalPosition({camerto.x + (x - width / 2 + 27) * scal / width,
                             (y - height / 2 - 80) * scal / height + camerto.y, 0});
}

}  // namespace tactics
