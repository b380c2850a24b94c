#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

// The ways to start a tween. Each returns it for further settings:
//     TweenLocalMove(object, goal, 0.3f).SetEase(Ease::OutBack).OnComplete(done);

namespace tactics {

/// Moves a float, vector or colour from what `get()` gives when the delay is over to `end`.
template <class T, class Get, class Set>
Tween TweenValue(TweenTarget target, Get get, Set set, T end, float seconds) {
    class ValueMotion final : public Motion {
    public:
        ValueMotion(Get get, Set set, T end)
            : get_(std::move(get)), set_(std::move(set)), end_(end) {}

        void Begin() override { start_ = get_(); }
        void Apply(float progress) override {
            set_(progress == 1 ? end_ : LerpUnclamped(start_, end_, progress));
        }

    private:
        Get get_;
        Set set_;
        T start_{};
        T end_;
    };
    return Tween::Start(std::move(target), seconds,
                        std::make_unique<ValueMotion>(std::move(get), std::move(set), end));
}

/// The same through a pair of the target's own methods.
template <class Target, class Getter, class Setter, class T>
Tween TweenProperty(Target& target, Getter get, Setter set, T end, float seconds) {
    return TweenValue(
        target, [&target, get] { return std::invoke(get, target); },
        [&target, set](const T& value) { std::invoke(set, target, value); }, end, seconds);
}

/// Moves only the alpha of a colour property.
template <class Target, class Getter, class Setter>
Tween TweenAlpha(Target& target, Getter get, Setter set, float end, float seconds) {
    return TweenValue(
        target, [&target, get] { return std::invoke(get, target).a; },
        [&target, get, set](float alpha) {
            Color color = std::invoke(get, target);
            color.a = alpha;
            std::invoke(set, target, color);
        },
        end, seconds);
}

/// Hands `set` a number that runs from `start` to `end`.
Tween TweenNumber(TweenTarget target, float start, float end, float seconds,
                  std::function<void(float)> set);

/// Only takes time. With no length and endless loops, its update callback runs once a frame.
Tween TweenNothing(TweenTarget target, float seconds);

enum class Axis { X, Y, Z };

Tween TweenMove(SceneObject& object, Vector3 end, float seconds);
Tween TweenMove(SceneObject& object, Axis axis, float end, float seconds);
Tween TweenLocalMove(SceneObject& object, Vector3 end, float seconds);
Tween TweenLocalMove(SceneObject& object, Axis axis, float end, float seconds);
Tween TweenScale(SceneObject& object, Vector3 end, float seconds);
Tween TweenScale(SceneObject& object, Axis axis, float end, float seconds);

// To Euler angles, each by the shorter way round.
Tween TweenRotate(SceneObject& object, Vector3 end, float seconds);
Tween TweenLocalRotate(SceneObject& object, Vector3 end, float seconds);
/// By these angles about its own axes, however many turns that is.
Tween TweenSpin(SceneObject& object, Vector3 degrees, float seconds);

enum class PathShape { Linear, CatmullRom };

// From where the object is through the points, at an even speed before the ease.
Tween TweenPath(SceneObject& object, std::vector<Vector3> points, float seconds, PathShape shape);
Tween TweenLocalPath(SceneObject& object, std::vector<Vector3> points, float seconds,
                     PathShape shape);

struct Shake {
    Vector3 strength;  // units, or degrees, on each axis
    int vibrato = 10;  // swings a second
    /// By how many degrees a swing may stray from going straight back.
    float randomness = 90;
    bool fadesOut = true;
};

// A shake ends where it began, also when it is killed.
Tween TweenShakePosition(SceneObject& object, float seconds, const Shake& shake);
Tween TweenShakeRotation(SceneObject& object, float seconds, const Shake& shake);

/// What stands in for the characters that are not typed yet.
enum class Scramble { None, All, Uppercase, Lowercase, Numerals, Custom };

struct Typing {
    /// Tags take no time, appear whole, and are closed in every partial text.
    bool isRichText = true;
    Scramble scramble = Scramble::None;
    std::string customCharacters;
};

/// The first `count` characters of `text` as typing shows them: tags whole, and closed at the end.
/// `typed` gets how many characters there were.
std::string TypedPrefix(std::string_view text, int count, bool isRichText, int* typed = nullptr);

/// Hands `set` ever more of `text`, from nothing to all of it.
Tween TweenTypedText(TweenTarget target, std::string text, float seconds, const Typing& typing,
                     std::function<void(const std::string&)> set);

/// Moves a described field of an entity that is a float, a vector or a colour, or one number of
/// it ("color.a"). Any other field is an error. The components of `end` that count come first.
Tween TweenField(Entity& entity, std::string_view field, Vector4 end, float seconds);

}  // namespace tactics
