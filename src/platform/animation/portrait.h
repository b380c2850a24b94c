#pragma once

#include "platform/animation/skeleton_components.h"

namespace tactics {

/// Plays motions on a layered portrait: a skeleton whose slots are the portrait's layers, beside
/// this component. Each layer is a track; a motion takes a layer only with at least the priority of
/// the one playing there, unless that one has run out.
class MotionController : public Component {
public:
    /// Whether it plays. `speed` multiplies time for this motion alone.
    bool Play(Ref<SkeletonClip> clip, int layer, int priority, bool loop, float speed);
    /// Until a motion that does not loop has run its length.
    bool IsPlaying(int layer) const;
    /// The priority of what plays on the layer; 0 when nothing does.
    int PriorityOf(int layer) const;
    void Stop(int layer);

private:
    SkeletonFigure& Figure() const;

    std::vector<int> priorities_;  // by layer
};

/// Turns a portrait towards a look target: each named bone is moved by the target's local position
/// times `offsetPerUnit` and turned by its x times `turnPerUnit`, scaled by the bone's weight,
/// after the motions have posed it.
class LookController : public Component {
public:
    Handle<SceneObject> target;
    List<std::string> bones;
    /// By bone; a bone without one has weight 1.
    List<float> weights;
    /// Skeleton pixels per unit of the target's position.
    Vector2 offsetPerUnit{10, 10};
    /// Degrees per unit of the target's x.
    float turnPerUnit = 0;

    void OnLateStep() override;
};

}  // namespace tactics
