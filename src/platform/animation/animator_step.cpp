/*
 * Moves an animator on by one frame: time first, then poses, then events. Update advances every
 * layer, which may start a transition and gathers the clip events passed, then poses the layers
 * from first to last, and only then calls the event handlers. A layer holds up to two runs, the
 * state that plays and the one fading in, and the fade, transition and query code all work from
 * that pair. Prepare comes first, in the queries as well.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/animation/animator.h"
#include "platform/core/log.h"

namespace tactics {

void Animator::Update(float deltaTime) {
    Prepare();
    if (!prepared_ || !std::isfinite(deltaTime)) {
        return;
    }
    // Bindings are made against the owner's tree of objects, so a changed tree version drops them
    // all; BindingOf makes each again when its clip is next posed.
    if (Owner().TreeVersion() != boundTreeVersion_) {
        bindings_.clear();
        boundTreeVersion_ = Owner().TreeVersion();
    }
    // A negative speed gives 0 seconds: the layers stand still instead of running backwards, but
    // are still posed.
    const float seconds = std::max(0.0f, deltaTime * speed);
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
        Advance(layer, seconds);
    }
    // The flag must come down on both ways out, or it would outlast the pose. A rebind noted in
    // rebindsAfterPose_ is done only after that.
    isPosing_ = true;
    try {
        for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
            Pose(layer);
        }
    } catch (...) {
        isPosing_ = false;
        throw;
    }
    isPosing_ = false;
    if (std::exchange(rebindsAfterPose_, false)) {
        Rebind();
    }
    // Handlers may play other states, or destroy all of this.
    std::vector<Ref<ClipEvent>> due;
    // The swap empties events_ for the next step and keeps the list being walked in a local, which
    // outlives the animator if a handler destroys it.
    due.swap(events_);
    const Handle<Animator> self(this);
    for (const Ref<ClipEvent>& event : due) {
        if (!self) {
            break;
        }
        Guarded([&] { SendClipEvent(Owner(), *event); });
    }
}

void Animator::Advance(int layer, float seconds) {
    LayerRun& run = layers_[layer];
    if (run.current.state < 0) {
        return;
    }
    // In a fade this runs for both states, so both raise events. Time is not wrapped at a loop's
    // end; Pose does that. With 0.02 seconds and a state speed of 1.5 it grows by 0.03, and a
    // speed below 0 counts as 0.
    const auto step = [&](Run& part) {
        const AnimatorState& state = StateAt(layer, part);
        const double before = part.time;
        part.time += seconds * std::max(0.0f, StateSpeed(state));
        if (state.motion) {
            CollectClipEvents(*state.motion, before, part.time, part.isFresh, events_);
        }
        part.isFresh = false;
    };
    // Taken before the step, because an exit time is compared with the normalised time on both
    // sides of it.
    const float before = Normalized(layer, run.current);
    step(run.current);
    if (run.next.state >= 0) {
        step(run.next);
        run.fadeElapsed += seconds;
        // The entered state keeps the time it has reached, so it does not restart. A step that
        // began in a fade tries no transition, even when the fade ends in it.
        if (run.fadeElapsed >= run.fadeDuration) {
            run.current = run.next;
            run.next = Run{};
            run.fadeDuration = 0;
        }
        return;
    }
    TryTransitions(layer, before, Normalized(layer, run.current));
}

void Animator::TryTransitions(int layer, float before, float after) {
    const AnimatorLayer& description = *prepared_->layers[layer];
    LayerRun& run = layers_[layer];
    const std::string& playing = description.states[run.current.state]->name;
    for (const bool fromAny : {true, false}) {
        for (const Ref<AnimatorTransition>& transition : description.transitions) {
            if (transition->from.empty() != fromAny || (!fromAny && transition->from != playing)) {
                continue;
            }
            const int target = description.FindState(transition->to);
            if (target < 0 ||
                (fromAny && target == run.current.state && !transition->canTransitionToSelf)) {
                continue;
            }
            // Only the step that crosses the exit time counts. With 0.9, a step from 0.85 to 0.95
            // passes and one from 0.95 to 1.05 does not.
            if (transition->hasExitTime &&
                !(before < transition->exitTime && after >= transition->exitTime)) {
                continue;
            }
            if (!Holds(*transition)) {
                continue;
            }
            // Only the transition taken uses up its triggers; one that failed a test leaves them
            // set. Holds has refused unknown parameters, so the index is valid here.
            for (const AnimatorCondition& condition : transition->conditions) {
                const int index = prepared_->FindParameter(condition.parameter);
                if (prepared_->parameters[index]->type == AnimatorParameterType::Trigger) {
                    parameters_[index] = 0;
                }
            }
            const AnimatorState& entered = *description.states[target];
            Enter(layer, target, transition->offset * StateLength(entered), transition->duration);
            return;
        }
    }
}

// No conditions at all count as met, and a parameter the controller lacks counts as not met.
bool Animator::Holds(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const int index = prepared_->FindParameter(condition.parameter);
        if (index < 0) {
            return false;
        }
        const float value = parameters_[index];
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = value == 0;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::Pose(int layer) {
    const LayerRun& run = layers_[layer];
    if (run.current.state < 0 || run.weight <= 0) {
        return;
    }
    const auto apply = [&](const Run& part, float weight) {
        const AnimatorState& state = StateAt(layer, part);
        if (!state.motion) {
            return;
        }
        const AnimationClip& clip = *state.motion;
        const double length = clip.Length();
        double at = part.time;
        // A looping clip at 2.5 seconds with a length of 1 is posed at 0.5; one that does not loop
        // stays at its end. The length test keeps fmod from dividing by 0.
        if (clip.loop && length > 0) {
            at = std::fmod(at, length);
        } else {
            at = std::min(at, length);
        }
        BindingOf(clip).Apply(static_cast<float>(at), weight);
    };
    // The order matters: the entered state goes over the current one. At 0.1 seconds of a 0.4
    // second fade, it is applied with a quarter of the layer's weight.
    apply(run.current, run.weight);
    if (run.next.state >= 0) {
        apply(run.next, run.weight * Clamp01(run.fadeElapsed / run.fadeDuration));
    }
}

// Found by the clip's address and made on first use. Pose uses the reference at once, before
// another clip can be added.
const ClipBinding& Animator::BindingOf(const AnimationClip& clip) {
    for (const auto& [bound, binding] : bindings_) {
        if (bound == &clip) {
            return binding;
        }
    }
    return bindings_.emplace_back(&clip, ClipBinding(clip, Owner())).second;
}

AnimatorStateInfo Animator::Describe(int layer, const Run& part) const {
    if (part.state < 0) {
        return {};
    }
    const AnimatorState& state = StateAt(layer, part);
    return {state.name,
            prepared_->layers[layer]->name,
            Normalized(layer, part),
            static_cast<float>(StateLength(state)),
            StateSpeed(state),
            state.motion && state.motion->loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // Prepare changes the animator, hence the cast; it lets a query be answered before the first
    // Update.
    const_cast<Animator*>(this)->Prepare();
    LayerAt(layer);
    return Describe(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    const_cast<Animator*>(this)->Prepare();
    LayerAt(layer);
    return Describe(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    const_cast<Animator*>(this)->Prepare();
    LayerAt(layer);
    return layers_[layer].next.state >= 0;
}

}  // namespace tactics
