/*
 * Builds the component's tween on demand from its fields, and builds a new one only when the last
 * is no longer alive.
 */
#include "platform/tween/tween_animation.h"

#include "platform/core/error.h"
#include "platform/reflect/number_field.h"
#include "platform/tween/tweens.h"

namespace tactics {

Tween TweenAnimation::GetTween() {
    if (tween_.IsAlive()) {
        return tween_;
    }
    Entity* subject = &Owner();
    if (!component.empty()) {
        const ClassInfo* type = FindClass(component);
        subject = type ? Owner().GetComponentOfClass(*type).Get() : nullptr;
        if (!subject) {
            throw Error("\"{}\" has no {} to tween", Owner().Name(), component);
        }
    }
    const NumberField numbers(*subject, field);
    // Written before the start is read, so a relative tween counts from it: from 2 with to 3 ends
    // at 5.
    if (from) {
        numbers.Set(*subject, *from);
    }
    tween_ = TweenField(*subject, field, isRelative ? numbers.Get(*subject) + to : to, duration);
    // SetCurve comes after SetEase, which would clear the curve.
    tween_.SetDelay(delay)
        .SetEase(ease)
        .SetCurve(curve)
        .SetLoops(loops, loopKind)
        .SetAutoKill(false);
    if (!playsOnWake) {
        tween_.Pause();
    }
    return tween_;
}

}  // namespace tactics
