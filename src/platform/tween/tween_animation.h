#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace tactics {

/// A tween that a template sets up. It is made when the component wakes and stays after it has
/// completed, so that it can be played again either way.
class TweenAnimation : public Component {
public:
    /// The class of the component, on this object, that has the field; empty for the object itself.
    std::string component;
    /// As for TweenField.
    std::string field = "localPosition";
    /// Set at once on waking; without it the tween starts from the field's own value.
    std::optional<Vector4> from;
    Vector4 to;
    /// Whether `to` is added to the start value.
    bool isRelative = false;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Unset;
    Ref<Curve> curve;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool playsOnWake = true;

    void OnWake() override { GetTween(); }
    void OnDestroy() override { tween_.Kill(); }

    /// Made on first use if the component has not woken.
    Tween GetTween();
    void PlayForward() { GetTween().PlayForward(); }
    void PlayBackward() { GetTween().PlayBackward(); }
    void Restart() { GetTween().Restart(); }

private:
    Tween tween_;
};

}  // namespace tactics
