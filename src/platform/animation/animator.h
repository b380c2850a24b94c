#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator_binding.h"
#include "platform/animation/animator_controller.h"
#include "platform/scene/component.h"

namespace tactics {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// What a layer plays, as scripts ask for it.
struct AnimatorStateInfo {
    std::string name;
    std::string layerName;
    /// Passes through the state so far: it grows past 1, whether the state loops or not.
    float normalizedTime = 0;
    /// Seconds of one pass.
    float length = 0;
    float speed = 1;
    bool loop = false;

    /// By its name, or by its layer's name, a dot and its name.
    bool IsName(std::string_view stateName) const {
        return stateName == name || stateName == layerName + "." + name;
    }
};

/// Plays the states of a controller on its object and those below, stepped once a frame by the
/// game's clock or by hand. Parameters steer the transitions; events of the clips call methods of
/// the object's components by name, after the frame's pose is set. When it is enabled again it
/// starts over from its default states and parameters, unless `keepStateOnDisable`.
class Animator : public Component {
public:
    Ref<AnimatorController> runtimeAnimatorController;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;

    void OnEnable() override;
    void OnDisable() override;

    /// Moves every layer on by this many seconds, times the speed. 0 still takes a transition
    /// whose conditions hold, such as a pending trigger, and sets the pose.
    void Update(float deltaTime);
    /// Back to the default states and parameters, with the bindings looked up afresh.
    void Rebind();

    /// On layer -1, the first layer that has the state. A normalised time that is not finite
    /// keeps the time of a state that plays already and starts another from 0. An unknown state
    /// is a warning.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = kKeepTime);
    void PlayInFixedTime(const std::string& stateName, int layer = -1, float fixedTime = kKeepTime);
    /// Fades to the state over a share of its length.
    void CrossFade(const std::string& stateName, float normalizedDuration, int layer = -1,
                   float normalizedTime = kKeepTime);
    void CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer = -1,
                              float fixedTime = kKeepTime);

    // An unknown parameter, or one of another type, is a warning and reads as 0.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    int GetInteger(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    bool HasParameter(const std::string& name) const;

    int LayerCount() const;
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    bool HasState(int layer, const std::string& stateName) const;
    /// A layer that does not exist is an error.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state being faded to; empty when none is.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

private:
    struct Run {
        int state = -1;
        double time = 0;  // seconds into the state
        bool isFresh = true;
    };

    struct LayerRun {
        Run current;
        Run next;  // while fading
        float fadeElapsed = 0;
        float fadeDuration = 0;
        float weight = 1;
    };

    void Prepare();
    const AnimatorLayer& LayerAt(int layer) const;
    int ParameterIndex(const std::string& name, AnimatorParameterType type) const;
    void Enter(int layer, int state, double seconds, float fadeSeconds);
    void StartState(int layer, const std::string& stateName, bool isNormalized, float time,
                    float fadeSeconds, bool fadeIsNormalized);
    double StateLength(const AnimatorState& state) const;
    float StateSpeed(const AnimatorState& state) const;
    const AnimatorState& StateAt(int layer, const Run& part) const;
    float Normalized(int layer, const Run& part) const;
    void Advance(int layer, float seconds);
    void TryTransitions(int layer, float before, float after);
    bool Holds(const AnimatorTransition& transition) const;
    void Pose(int layer);
    const ClipBinding& BindingOf(const AnimationClip& clip);
    AnimatorStateInfo Describe(int layer, const Run& part) const;

    Ref<AnimatorController> prepared_;  // what the runs below are for
    std::vector<float> parameters_;
    std::vector<LayerRun> layers_;
    std::vector<std::pair<const AnimationClip*, ClipBinding>> bindings_;
    uint32_t boundTreeVersion_ = 0;
    std::vector<Ref<ClipEvent>> events_;
    bool isPosing_ = false;
    bool rebindsAfterPose_ = false;
    ListPlace place_;
};

}  // namespace tactics
