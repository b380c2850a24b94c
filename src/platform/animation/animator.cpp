/*
 * Sets up an animator's running state from its controller and starts states on its layers. Prepare
 * copies the default parameters and states into vectors indexed like the controller's own lists,
 * and the outside calls that use those vectors run it first, so a newly assigned controller is
 * picked up at the next such call. Parameters of any type are kept as floats. Play and cross-fade
 * requests meet in StartState, which finds the layer and state and turns times into seconds; Enter
 * then replaces the current run or sets up a fade.
 */
#include "platform/animation/animator.h"

#include <cmath>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

/// Steps every live animator once a frame, after the tweens.
struct AnimatorStepper {
    // The frame callback captures this stepper by pointer, so it must not move or go away while
    // the world can still call it.
    AnimatorStepper() {
        World::Current().AddToFrame(Phase::Animation, [this] {
            animators.ForEach([](Animator& animator) {
                animator.Update(animator.updateMode == AnimatorUpdateMode::UnscaledTime
                                    ? Time::UnscaledDelta()
                                    : Time::Delta());
            });
        });
    }

    StepList<Animator> animators;
};

// The enumerator's value is the index, so the names must stand in the enum's order; a type added
// there without a name here would read past the array.
const char* TypeName(AnimatorParameterType type) {
    constexpr const char* kNames[] = {"float", "integer", "boolean", "trigger"};
    return kNames[static_cast<int>(type)];
}

}  // namespace

// Index of the state, or -1. On a layer "Base", "Base.Idle" is first looked up as "Idle"; if that
// fails the full text is tried, so a state whose own name contains the dot is still found.
int AnimatorLayer::FindState(std::string_view stateName) const {
    // A state may also be named with its layer in front: "Base.Idle".
    if (stateName.size() > name.size() && stateName.starts_with(name) &&
        stateName[name.size()] == '.') {
        const int found = FindState(stateName.substr(name.size() + 1));
        if (found >= 0) {
            return found;
        }
    }
    for (int i = 0; i < states.Count(); ++i) {
        if (states[i]->name == stateName) {
            return i;
        }
    }
    return -1;
}

// The index also serves for the animator's parameters_, which Prepare fills in the same order.
int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (int i = 0; i < parameters.Count(); ++i) {
        if (parameters[i]->name == parameterName) {
            return i;
        }
    }
    return -1;
}

void Animator::OnEnable() {
    Service<AnimatorStepper>().animators.Add(*this, place_);
    // Nothing is prepared here in this case, not even at the first enable; the first call that
    // runs Prepare does it.
    if (keepStateOnDisable) {
        return;
    }
    // A clip that switches its own object off and on again does so while its binding poses the
    // object, so the animator starts over only when the pose is set.
    if (isPosing_) {
        rebindsAfterPose_ = true;
    } else {
        Rebind();
    }
}

void Animator::OnDisable() {
    Service<AnimatorStepper>().animators.Remove(place_);
}

void Animator::Rebind() {
    // Prepare does nothing while prepared_ equals the assigned controller, so forgetting it forces
    // a rebuild for the same one.
    prepared_ = nullptr;
    Prepare();
}

void Animator::Prepare() {
    if (prepared_ == runtimeAnimatorController) {
        return;
    }
    prepared_ = runtimeAnimatorController;
    parameters_.clear();
    layers_.clear();
    // Bindings are keyed by raw clip pointers, which do not keep a clip alive, so they go with the
    // controller they were made for.
    bindings_.clear();
    events_.clear();
    if (!prepared_) {
        return;
    }
    for (const Ref<AnimatorParameter>& parameter : prepared_->parameters) {
        parameters_.push_back(parameter->defaultValue);
    }
    for (int layer = 0; layer < prepared_->layers.Count(); ++layer) {
        const AnimatorLayer& description = *prepared_->layers[layer];
        LayerRun& run = layers_.emplace_back();
        // The lowest layer starts at full weight whatever its defaultWeight; SetLayerWeight can
        // still change it.
        run.weight = layer == 0 ? 1 : description.defaultWeight;
        // An unnamed default is the first state. A layer without states, or with a default name
        // that it lacks, gets -1 and has no current state until one is entered.
        run.current.state = description.defaultState.empty()
                                ? (description.states.IsEmpty() ? -1 : 0)
                                : description.FindState(description.defaultState);
    }
}

// Needs Prepare to have run. layers_ has one run per layer of the controller, so callers also use
// this as the range check before they index layers_.
const AnimatorLayer& Animator::LayerAt(int layer) const {
    if (!prepared_ || layer < 0 || layer >= prepared_->layers.Count()) {
        throw Error("the animator of \"{}\" has no layer {}", Owner().Name(), layer);
    }
    return *prepared_->layers[layer];
}

// Parameters.

int Animator::ParameterIndex(const std::string& name, AnimatorParameterType type) const {
    // The getters are const, yet a newly assigned controller has to fill parameters_ before an
    // index into it means anything.
    const_cast<Animator*>(this)->Prepare();
    const int index = prepared_ ? prepared_->FindParameter(name) : -1;
    if (index < 0) {
        LogWarning("the animator of \"{}\" has no parameter \"{}\"", Owner().Name(), name);
    } else if (prepared_->parameters[index]->type != type) {
        LogWarning("the parameter \"{}\" of the animator of \"{}\" is no {}", name, Owner().Name(),
                   TypeName(type));
        return -1;
    }
    return index;
}

void Animator::SetTrigger(const std::string& name) {
    if (const int index = ParameterIndex(name, AnimatorParameterType::Trigger); index >= 0) {
        parameters_[index] = 1;
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (const int index = ParameterIndex(name, AnimatorParameterType::Trigger); index >= 0) {
        parameters_[index] = 0;
    }
}

bool Animator::GetBool(const std::string& name) const {
    const int index = ParameterIndex(name, AnimatorParameterType::Bool);
    return index >= 0 && parameters_[index] != 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (const int index = ParameterIndex(name, AnimatorParameterType::Bool); index >= 0) {
        parameters_[index] = value ? 1 : 0;
    }
}

int Animator::GetInteger(const std::string& name) const {
    const int index = ParameterIndex(name, AnimatorParameterType::Int);
    return index >= 0 ? static_cast<int>(parameters_[index]) : 0;
}

// A float holds whole numbers exactly up to 16777216; 16777217 would read back as 16777216.
void Animator::SetInteger(const std::string& name, int value) {
    if (const int index = ParameterIndex(name, AnimatorParameterType::Int); index >= 0) {
        parameters_[index] = static_cast<float>(value);
    }
}

float Animator::GetFloat(const std::string& name) const {
    const int index = ParameterIndex(name, AnimatorParameterType::Float);
    return index >= 0 ? parameters_[index] : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (const int index = ParameterIndex(name, AnimatorParameterType::Float); index >= 0) {
        parameters_[index] = value;
    }
}

bool Animator::HasParameter(const std::string& name) const {
    return runtimeAnimatorController && runtimeAnimatorController->FindParameter(name) >= 0;
}

// Layers and states.

int Animator::LayerCount() const {
    return runtimeAnimatorController ? runtimeAnimatorController->layers.Count() : 0;
}

std::string Animator::GetLayerName(int layer) const {
    const_cast<Animator*>(this)->Prepare();
    return LayerAt(layer).name;
}

float Animator::GetLayerWeight(int layer) const {
    const_cast<Animator*>(this)->Prepare();
    LayerAt(layer);
    return layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    Prepare();
    LayerAt(layer);
    layers_[layer].weight = Clamp01(weight);
}

bool Animator::HasState(int layer, const std::string& stateName) const {
    const_cast<Animator*>(this)->Prepare();
    return LayerAt(layer).FindState(stateName) >= 0;
}

// A state without a motion, or with one of no length, counts as one second long, so callers can
// divide by the result.
double Animator::StateLength(const AnimatorState& state) const {
    const float length = state.motion ? state.motion->Length() : 0;
    return length > 0 ? length : 1;
}

// A parameter scales the speed: 2 with a parameter at 0.5 gives 1. One that the controller lacks
// counts as 1, without a warning.
float Animator::StateSpeed(const AnimatorState& state) const {
    float scale = state.speed;
    if (!state.speedParameter.empty()) {
        const int index = prepared_->FindParameter(state.speedParameter);
        scale *= index >= 0 ? parameters_[index] : 1;
    }
    return scale;
}

const AnimatorState& Animator::StateAt(int layer, const Run& part) const {
    return *prepared_->layers[layer]->states[part.state];
}

// Does not wrap: 3 seconds into a state of 2 seconds is 1.5.
float Animator::Normalized(int layer, const Run& part) const {
    if (part.state < 0) {
        return 0;
    }
    return static_cast<float>(part.time / StateLength(StateAt(layer, part)));
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    StartState(layer, stateName, true, normalizedTime, 0, false);
}

void Animator::PlayInFixedTime(const std::string& stateName, int layer, float fixedTime) {
    StartState(layer, stateName, false, fixedTime, 0, false);
}

void Animator::CrossFade(const std::string& stateName, float normalizedDuration, int layer,
                         float normalizedTime) {
    StartState(layer, stateName, true, normalizedTime, normalizedDuration, true);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer,
                                    float fixedTime) {
    StartState(layer, stateName, false, fixedTime, seconds, false);
}

void Animator::StartState(int layer, const std::string& stateName, bool isNormalized, float time,
                          float fadeSeconds, bool fadeIsNormalized) {
    Prepare();
    int state = -1;
    if (layer < 0) {
        // The search stops at the first layer with the state. If none has it, layer stays
        // negative, and the return below comes before it is used as an index.
        for (int i = 0; i < static_cast<int>(layers_.size()) && state < 0; ++i) {
            state = prepared_->layers[i]->FindState(stateName);
            layer = state >= 0 ? i : layer;
        }
    } else {
        state = LayerAt(layer).FindState(stateName);
    }
    if (state < 0) {
        LogWarning("the animator of \"{}\" has no state \"{}\"", Owner().Name(), stateName);
        return;
    }
    const double length = StateLength(*prepared_->layers[layer]->states[state]);
    LayerRun& run = layers_[layer];
    double seconds = 0;
    // kKeepTime lands here. The comparison is with the current run alone, so another state that is
    // still being faded to starts again from 0.
    if (!std::isfinite(time)) {
        seconds = run.current.state == state ? run.current.time : 0;
    } else {
        seconds = isNormalized ? time * length : time;
    }
    // A normalised fade is a share of the target's length: 0.25 of a 2 second state is half a
    // second.
    Enter(layer, state, seconds, fadeIsNormalized ? fadeSeconds * length : fadeSeconds);
}

// A fade needs a state to fade from, so without one the target starts at once. A new fade during
// another replaces its target and restarts the count, while the current run stays; a cut drops any
// fade.
void Animator::Enter(int layer, int state, double seconds, float fadeSeconds) {
    LayerRun& run = layers_[layer];
    const Run entered{state, std::max(0.0, seconds), true};
    if (fadeSeconds > 0 && run.current.state >= 0) {
        run.next = entered;
        run.fadeElapsed = 0;
        run.fadeDuration = fadeSeconds;
    } else {
        run.current = entered;
        run.next = Run{};
        run.fadeDuration = 0;
    }
}

}  // namespace tactics
