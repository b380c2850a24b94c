#pragma once

#include <string>

#include "platform/animation/animator_clip.h"

namespace tactics {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter : Record {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    /// What it starts as, and returns to when its animator is reactivated; a trigger is set while
    /// this is not 0.
    float defaultValue = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// A test of one parameter. If and IfNot test a boolean or a trigger; the others compare a number.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

/// A way from one state to another, taken when all of its conditions hold and, with an exit
/// time, when the state's normalised time passes that.
struct AnimatorTransition : Record {
    /// The state it leaves; empty for any state.
    std::string from;
    std::string to;
    List<AnimatorCondition> conditions;
    bool hasExitTime = false;
    /// Normalised time of the state left.
    float exitTime = 1;
    /// Seconds of cross-fade.
    float duration = 0;
    /// Normalised time at which the state entered starts.
    float offset = 0;
    /// For a transition from any state: whether it may enter the state that plays.
    bool canTransitionToSelf = false;
};

struct AnimatorState : Record {
    std::string name;
    /// None holds still for a second.
    Ref<AnimationClip> motion;
    float speed = 1;
    /// A float parameter that multiplies the speed; empty for none.
    std::string speedParameter;
};

/// States over one another: a later layer sets what it keys after an earlier one, by its weight.
struct AnimatorLayer : Record {
    std::string name;
    /// The first state when this is empty.
    std::string defaultState;
    List<Ref<AnimatorState>> states;
    List<Ref<AnimatorTransition>> transitions;  // tried in order, those from any state first
    float defaultWeight = 1;

    /// By its name, or by the layer's name, a dot and its name. -1 when there is none.
    int FindState(std::string_view stateName) const;
};

/// The parameters and the layers of states that an animator runs. A ".controller" file.
class AnimatorController : public Asset {
public:
    List<Ref<AnimatorParameter>> parameters;
    List<Ref<AnimatorLayer>> layers;

    /// -1 when there is none.
    int FindParameter(std::string_view parameterName) const;
};

}  // namespace tactics
