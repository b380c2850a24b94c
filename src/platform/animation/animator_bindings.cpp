/*
 * Registers the clip, controller, animator and timeline types under the names by which data and
 * scripts reach them. Each helper describes one group, and within it a type follows the enums and
 * parts that its fields use. The strings are independent of the C++ names: renaming a member
 * changes nothing for outside users, while changing a string cuts off whatever still uses the old
 * one. Nothing is animated here; the registry is handed pointers to members.
 */
#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"
#include "platform/assets/asset.h"
#include "platform/bindings.h"
#include "platform/reflect/registry.h"

namespace tactics {
namespace {

void DescribeClips(Registry& registry) {
    // A curve names its component and field as text, which ClipBinding resolves when it binds.
    // Changing a registered name therefore leaves the curves that use the old one without a
    // target.
    registry.Record<ClipCurve>("ClipCurve")
        .Field("path", &ClipCurve::path)
        .Field("component", &ClipCurve::component)
        .Field("field", &ClipCurve::field)
        .Field("curve", &ClipCurve::curve);
    // A parameter left null makes SendClipEvent call the method without arguments; otherwise the
    // value is passed as the one argument.
    registry.Record<ClipEvent>("ClipEvent")
        .Field("time", &ClipEvent::time)
        .Field("functionName", &ClipEvent::functionName)
        .Field("parameter", &ClipEvent::parameter);
    // length is the stored setting and may be 0; duration is worked out by Length(), which then
    // falls back to the last curve or event. It has no setter, so writing goes to length.
    registry.Record<AnimationClip, Asset>("AnimationClip")
        .Field("curves", &AnimationClip::curves)
        .Field("events", &AnimationClip::events)
        .Field("loop", &AnimationClip::loop)
        .Field("length", &AnimationClip::length)
        .Property("duration", &AnimationClip::Length);
    AddDescribedAssetType<AnimationClip>(".anim");
}

void DescribeControllers(Registry& registry) {
    // Names are paired with enumerators here, so the enum's order does not matter, unlike in
    // TypeName, which indexes by value.
    registry.Enum<AnimatorParameterType>("AnimatorParameterType",
                                         {{"Float", AnimatorParameterType::Float},
                                          {"Int", AnimatorParameterType::Int},
                                          {"Bool", AnimatorParameterType::Bool},
                                          {"Trigger", AnimatorParameterType::Trigger}});
    // defaultValue is one float for any type: a boolean or trigger is off at 0, and an integer
    // loses its fraction when read.
    registry.Record<AnimatorParameter>("AnimatorParameter")
        .Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultValue", &AnimatorParameter::defaultValue);
    registry.Enum<AnimatorConditionMode>("AnimatorConditionMode",
                                         {{"If", AnimatorConditionMode::If},
                                          {"IfNot", AnimatorConditionMode::IfNot},
                                          {"Greater", AnimatorConditionMode::Greater},
                                          {"Less", AnimatorConditionMode::Less},
                                          {"Equals", AnimatorConditionMode::Equals},
                                          {"NotEqual", AnimatorConditionMode::NotEqual}});
    registry.Value<AnimatorCondition>("AnimatorCondition")
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
    using T = AnimatorTransition;
    registry.Record<T>("AnimatorTransition")
        .Field("from", &T::from)
        .Field("to", &T::to)
        .Field("conditions", &T::conditions)
        .Field("hasExitTime", &T::hasExitTime)
        .Field("exitTime", &T::exitTime)
        .Field("duration", &T::duration)
        .Field("offset", &T::offset)
        .Field("canTransitionToSelf", &T::canTransitionToSelf);
    // speedParameter names a parameter whose value multiplies speed; left empty, speed counts
    // alone.
    registry.Record<AnimatorState>("AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("motion", &AnimatorState::motion)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter);
    // With defaultState empty the first entry of states is the default, so their order matters.
    // defaultWeight has no effect on the controller's first layer.
    registry.Record<AnimatorLayer>("AnimatorLayer")
        .Field("name", &AnimatorLayer::name)
        .Field("defaultState", &AnimatorLayer::defaultState)
        .Field("states", &AnimatorLayer::states)
        .Field("transitions", &AnimatorLayer::transitions)
        .Field("defaultWeight", &AnimatorLayer::defaultWeight);
    // Both lists are used by position: a parameter's index is its slot in the animator, and layers
    // are searched from the first when a call names none.
    registry.Record<AnimatorController, Asset>("AnimatorController")
        .Field("parameters", &AnimatorController::parameters)
        .Field("layers", &AnimatorController::layers);
    AddDescribedAssetType<AnimatorController>(".controller");
}

void DescribeAnimator(Registry& registry) {
    registry.Enum<AnimatorUpdateMode>("AnimatorUpdateMode",
                                      {{"Normal", AnimatorUpdateMode::Normal},
                                       {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    using I = AnimatorStateInfo;
    // A query returns this by value, as a copy taken at that moment that does not follow the
    // animator afterwards.
    registry.Value<I>("AnimatorStateInfo")
        .Field("name", &I::name)
        .Field("layerName", &I::layerName)
        .Field("normalizedTime", &I::normalizedTime)
        .Field("length", &I::length)
        .Field("speed", &I::speed)
        .Field("loop", &I::loop)
        .Method("IsName", &I::IsName);
    using A = Animator;
    // Default arguments are not part of a member function's type, so taking its address loses
    // them. The -1 and kKeep below repeat the defaults in the header and must change along with
    // them.
    constexpr float kKeep = A::kKeepTime;
    // Assigning runtimeAnimatorController rebuilds nothing by itself; that happens when a later
    // call runs Prepare. Update called by hand on an enabled animator comes on top of the step
    // that the frame makes.
    registry.Component<A>("Animator")
        .Field("runtimeAnimatorController", &A::runtimeAnimatorController)
        .Field("speed", &A::speed)
        .Field("updateMode", &A::updateMode)
        .Field("keepStateOnDisable", &A::keepStateOnDisable)
        .Property("layerCount", &A::LayerCount)
        .Method("Update", &A::Update)
        .Method("Rebind", &A::Rebind)
        .Method("Play", &A::Play, -1, kKeep)
        .Method("PlayInFixedTime", &A::PlayInFixedTime, -1, kKeep)
        .Method("CrossFade", &A::CrossFade, -1, kKeep)
        .Method("CrossFadeInFixedTime", &A::CrossFadeInFixedTime, -1, kKeep)
        .Method("SetTrigger", &A::SetTrigger)
        .Method("ResetTrigger", &A::ResetTrigger)
        .Method("GetBool", &A::GetBool)
        .Method("SetBool", &A::SetBool)
        .Method("GetInteger", &A::GetInteger)
        .Method("SetInteger", &A::SetInteger)
        .Method("GetFloat", &A::GetFloat)
        .Method("SetFloat", &A::SetFloat)
        .Method("HasParameter", &A::HasParameter)
        .Method("GetLayerName", &A::GetLayerName)
        .Method("GetLayerWeight", &A::GetLayerWeight)
        .Method("SetLayerWeight", &A::SetLayerWeight)
        .Method("HasState", &A::HasState)
        .Method("GetCurrentAnimatorStateInfo", &A::GetCurrentAnimatorStateInfo)
        .Method("GetNextAnimatorStateInfo", &A::GetNextAnimatorStateInfo)
        .Method("IsInTransition", &A::IsInTransition);
}

void DescribeTimelines(Registry& registry) {
    registry.Enum<TimelineTrackKind>("TimelineTrackKind",
                                     {{"Activation", TimelineTrackKind::Activation},
                                      {"Animation", TimelineTrackKind::Animation}});
    registry.Record<TimelineClip>("TimelineClip")
        .Field("start", &TimelineClip::start)
        .Field("duration", &TimelineClip::duration)
        .Field("animation", &TimelineClip::animation)
        .Field("clipIn", &TimelineClip::clipIn);
    registry.Record<TimelineTrack>("TimelineTrack")
        .Field("kind", &TimelineTrack::kind)
        .Field("path", &TimelineTrack::path)
        .Field("clips", &TimelineTrack::clips);
    // As with AnimationClip, length is a stored field, while duration comes from a method and has
    // no setter.
    registry.Record<TimelineAsset, Asset>("TimelineAsset")
        .Field("tracks", &TimelineAsset::tracks)
        .Field("length", &TimelineAsset::length)
        .Property("duration", &TimelineAsset::Duration);
    AddDescribedAssetType<TimelineAsset>(".playable");
    registry.Enum<TimelineWrap>(
        "TimelineWrap",
        {{"None", TimelineWrap::None}, {"Hold", TimelineWrap::Hold}, {"Loop", TimelineWrap::Loop}});
    registry.Enum<TimelineUpdate>("TimelineUpdate",
                                  {{"GameTime", TimelineUpdate::GameTime},
                                   {"UnscaledGameTime", TimelineUpdate::UnscaledGameTime},
                                   {"Manual", TimelineUpdate::Manual}});
    using P = TimelinePlayer;
    // The nested enum gets a flat name of its own, so users write TimelinePlayState and not
    // PlayState.
    registry.Enum<P::PlayState>("TimelinePlayState", {{"Stopped", P::PlayState::Stopped},
                                                      {"Playing", P::PlayState::Playing},
                                                      {"Paused", P::PlayState::Paused}});
    // time goes through GetTime and SetTime, so assigning it runs code, while the fields above it
    // are written directly. duration and state have getters alone and cannot be assigned.
    registry.Component<P>("TimelinePlayer")
        .Field("playableAsset", &P::playableAsset)
        .Field("playOnAwake", &P::playOnAwake)
        .Field("extrapolationMode", &P::extrapolationMode)
        .Field("timeUpdateMode", &P::timeUpdateMode)
        .Field("initialTime", &P::initialTime)
        .Property("time", &P::GetTime, &P::SetTime)
        .Property("duration", &P::Duration)
        .Property("state", &P::State)
        .Method("Play", &P::Play)
        .Method("Pause", &P::Pause)
        .Method("Resume", &P::Resume)
        .Method("Stop", &P::Stop)
        .Method("Evaluate", &P::Evaluate)
        .Method("Step", &P::Step);
}

}  // namespace

// The helpers have internal linkage, so other files register these types through this function.
// Clips come first, and controllers before the animator whose field holds one.
void DescribeAnimators(Registry& registry) {
    DescribeClips(registry);
    DescribeControllers(registry);
    DescribeAnimator(registry);
    DescribeTimelines(registry);
}

}  // namespace tactics
