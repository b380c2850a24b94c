#pragma once

#include "platform/animation/portrait.h"
#include "platform/render/camera.h"
#include "platform/ui/graphics/image.h"

namespace tactics {

/// A layered portrait seen through its own camera and render texture. It plays its motions by
/// index, goes back to the idle motion (clip 0) after a one-shot one, and its look target follows
/// the finger while it is held, gliding back to the middle after.
class Live2dModel : public Component {
public:
    Handle<MotionController> _motionController;
    Handle<RawImage> ShowRt;
    /// Nothing here reads it; the look controller reads `looatkGo` itself.
    Handle<tactics::LookController> LookController;
    /// Following the finger is suspended.
    bool ContLook = false;
    float ContLook_time = 8;      // seconds of suspension left
    float ContLook_time_max = 5;  // the suspension that PlayAniIndex starts
    Handle<Camera> l2dCamera;
    Handle<SceneObject> looatkGo;
    /// From a screen offset to the look target's offset.
    float scal = 10;
    /// Entry 0 is the idle motion; the others play once.
    List<Ref<SkeletonClip>> AllAnimationClip;
    int ClipIndex = 0;
    /// When set, the next frame plays clip ClipIndex once.
    bool play = false;
    Vector3 camerto{10, 0, 0};
    /// Seconds that the look target takes to glide back.
    float speed = 0.3f;
    Vector3 velocity{0};
    bool nextToIdle = false;
    float nextToIdle_time = 3;  // seconds until the idle motion

    void OnStart() override { Init(); }
    void OnStep() override;

    /// Makes the render texture that the camera draws the portrait into, and plays the idle motion.
    void Init();
    void PlayMotion(Ref<SkeletonClip> clip, bool _loop);
    /// Throws for an index outside AllAnimationClip.
    void PlayAniIndex(int index);

private:
    const Ref<SkeletonClip>& Clip(int index) const;
    void FollowPointer();
};

}  // namespace tactics
