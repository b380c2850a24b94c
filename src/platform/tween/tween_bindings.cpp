/*
 * Registers the tween types, their methods and the animation component under string names. The
 * registered record is TweenState, while the public methods belong to the Tween handle, so OfTween
 * wraps each handle method in a plain function that takes the state. To does a similar job for
 * creation, bringing end values of several types into the one Vector4 that TweenField takes.
 * DescribeTweens is the entry point and registers the enums before the types that use them.
 */
#include "platform/bindings.h"
#include "platform/reflect/registry.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tweens.h"

namespace tactics {
namespace {

/// A method of the handle as a function of the tween itself.
template <auto kMethod>
struct OfTween;

// Takes the result and argument types from the method pointer. It matches const methods only; for
// another kind the primary template has no definition, and the build fails.
template <class R, class... Args, R (Tween::*kMethod)(Args...) const>
struct OfTween<kMethod> {
    // The handle is a temporary around self, which is enough because the methods change the shared
    // state and not the handle. Arguments come by value and are moved on, so a callback is not
    // copied a second time.
    static R Call(TweenState& self, Args... arguments) {
        return (Tween(&self).*kMethod)(std::move(arguments)...);
    }
};

// Lets a registration name just the method, as in kOfTween<&Tween::Play>, with the signature
// deduced.
template <auto kMethod>
constexpr auto kOfTween = &OfTween<kMethod>::Call;

// T is the type of the end value, and each type needs its own branch below or a length() and an
// index operator.
template <class T>
Tween To(Entity& entity, std::string_view field, T end, float seconds) {
    // Components that T lacks stay 0: a Vector2 of 3 and 4 becomes 3, 4, 0, 0.
    Vector4 numbers(0);
    if constexpr (std::is_same_v<T, Color>) {
        // By name, since Color is not handled through length() and indexing here.
        numbers = {end.r, end.g, end.b, end.a};
    } else if constexpr (std::is_same_v<T, float>) {
        numbers.x = end;
    } else {
        for (int i = 0; i < T::length(); ++i) {
            numbers[i] = end[i];
        }
    }
    return TweenField(entity, field, numbers, seconds);
}

// Each name is paired by hand with its value, so a new ease has to be added here to be known by
// name.
void DescribeEases(Registry& registry) {
    using enum Ease;
    registry.Enum<Ease>("Ease", {{"Unset", Unset},           {"Linear", Linear},
                                 {"InSine", InSine},         {"OutSine", OutSine},
                                 {"InOutSine", InOutSine},   {"InQuad", InQuad},
                                 {"OutQuad", OutQuad},       {"InOutQuad", InOutQuad},
                                 {"InCubic", InCubic},       {"OutCubic", OutCubic},
                                 {"InOutCubic", InOutCubic}, {"InQuart", InQuart},
                                 {"OutQuart", OutQuart},     {"InOutQuart", InOutQuart},
                                 {"InQuint", InQuint},       {"OutQuint", OutQuint},
                                 {"InOutQuint", InOutQuint}, {"InExpo", InExpo},
                                 {"OutExpo", OutExpo},       {"InOutExpo", InOutExpo},
                                 {"InCirc", InCirc},         {"OutCirc", OutCirc},
                                 {"InOutCirc", InOutCirc},   {"InElastic", InElastic},
                                 {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic},
                                 {"InBack", InBack},         {"OutBack", OutBack},
                                 {"InOutBack", InOutBack},   {"InBounce", InBounce},
                                 {"OutBounce", OutBounce},   {"InOutBounce", InOutBounce},
                                 {"Flash", Flash},           {"InFlash", InFlash},
                                 {"OutFlash", OutFlash},     {"InOutFlash", InOutFlash}});
}

}  // namespace

void DescribeTweens(Registry& registry) {
    DescribeEases(registry);
    registry.Enum<LoopKind>("LoopKind", {{"Restart", LoopKind::Restart},
                                         {"Yoyo", LoopKind::Yoyo},
                                         {"Incremental", LoopKind::Incremental}});
    // The four To entries share one name and differ in the type of the end value. A function
    // pointer carries no default arguments, so LoopKind::Restart is given again for SetLoops and
    // should match the default in the header.
    registry.Record<TweenState>("Tween")
        .StaticMethod("To", &To<float>)
        .StaticMethod("To", &To<Vector2>)
        .StaticMethod("To", &To<Vector3>)
        .StaticMethod("To", &To<Color>)
        .StaticMethod("KillAll", [](Entity& target) { KillTweens(target); })
        .Property("isAlive", kOfTween<&Tween::IsAlive>)
        .Property("isPlaying", kOfTween<&Tween::IsPlaying>)
        .Method("SetDelay", kOfTween<&Tween::SetDelay>)
        .Method("SetEase", kOfTween<&Tween::SetEase>)
        .Method("SetCurve", kOfTween<&Tween::SetCurve>)
        .Method("SetLoops", kOfTween<&Tween::SetLoops>, LoopKind::Restart)
        .Method("SetAutoKill", kOfTween<&Tween::SetAutoKill>)
        .Method("OnUpdate", kOfTween<&Tween::OnUpdate>)
        .Method("OnComplete", kOfTween<&Tween::OnComplete>)
        .Method("OnKill", kOfTween<&Tween::OnKill>)
        .Method("Play", kOfTween<&Tween::Play>)
        .Method("Pause", kOfTween<&Tween::Pause>)
        .Method("PlayForward", kOfTween<&Tween::PlayForward>)
        .Method("PlayBackward", kOfTween<&Tween::PlayBackward>)
        .Method("Restart", kOfTween<&Tween::Restart>)
        .Method("Kill", kOfTween<&Tween::Kill>);
    // The tween property calls GetTween, so merely reading it can make the tween and write the
    // from value to the field.
    registry.Component<TweenAnimation>("TweenAnimation")
        .Field("component", &TweenAnimation::component)
        .Field("field", &TweenAnimation::field)
        .Field("from", &TweenAnimation::from)
        .Field("to", &TweenAnimation::to)
        .Field("isRelative", &TweenAnimation::isRelative)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("ease", &TweenAnimation::ease)
        .Field("curve", &TweenAnimation::curve)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopKind", &TweenAnimation::loopKind)
        .Field("playsOnWake", &TweenAnimation::playsOnWake)
        .Property("tween", &TweenAnimation::GetTween)
        .Method("PlayForward", &TweenAnimation::PlayForward)
        .Method("PlayBackward", &TweenAnimation::PlayBackward)
        .Method("Restart", &TweenAnimation::Restart);
}

}  // namespace tactics
