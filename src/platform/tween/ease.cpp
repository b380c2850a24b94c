#include "platform/tween/ease.h"

#include "platform/core/math.h"

namespace tactics {
namespace {

using Shape = float (*)(float);

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // about a tenth
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A ball's bounces, backwards: parabolas, each half as wide as the next.
float Bounce(float t) {
    constexpr float kLength = 2.75f;
    const float x = (1 - t) * kLength;
    const auto arc = [x](float middle, float halfWidth) {
        return halfWidth * halfWidth - (x - middle) * (x - middle);
    };
    return x < 1      ? arc(0, 1)
           : x < 2    ? arc(1.5f, 0.5f)
           : x < 2.5f ? arc(2.25f, 0.25f)
                      : arc(2.625f, 0.125f);
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
float Quint(float t) {
    return t * t * t * t * t;
}
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// Each family is given by its "in" form.
template <Shape In>
float EaseIn(float t) {
    return In(t);
}
template <Shape In>
float EaseOut(float t) {
    return 1 - In(1 - t);
}
template <Shape In>
float EaseInOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

/// Up, down and up again, each stroke with the given ease.
template <Ease kStroke>
float Flashed(float time) {
    const float strokes = time * 3;
    return Eased(kStroke, strokes > 2 ? strokes - 2 : 1 - std::abs(strokes - 1));
}

/// By the number of the ease, for a time strictly between 0 and 1. A tween asks at every step, so
/// the choice is one look-up.
constexpr Shape kEases[] = {
    // clang-format off
    &EaseOut<Quad>,  // Unset
    &Clamp01,
    &EaseIn<Sine>, &EaseOut<Sine>, &EaseInOut<Sine>,
    &EaseIn<Quad>, &EaseOut<Quad>, &EaseInOut<Quad>,
    &EaseIn<Cubic>, &EaseOut<Cubic>, &EaseInOut<Cubic>,
    &EaseIn<Quart>, &EaseOut<Quart>, &EaseInOut<Quart>,
    &EaseIn<Quint>, &EaseOut<Quint>, &EaseInOut<Quint>,
    &EaseIn<Expo>, &EaseOut<Expo>, &EaseInOut<Expo>,
    &EaseIn<Circ>, &EaseOut<Circ>, &EaseInOut<Circ>,
    &EaseIn<Elastic>, &EaseOut<Elastic>, &EaseInOut<Elastic>,
    &EaseIn<Back>, &EaseOut<Back>, &EaseInOut<Back>,
    &EaseIn<Bounce>, &EaseOut<Bounce>, &EaseInOut<Bounce>,
    &Flashed<Ease::Linear>, &Flashed<Ease::InQuad>, &Flashed<Ease::OutQuad>,
    &Flashed<Ease::InOutQuad>,
    // clang-format on
};
static_assert(std::size(kEases) == static_cast<size_t>(Ease::InOutFlash) + 1);

}  // namespace

float Eased(Ease ease, float time) {
    if (!(time > 0 && time < 1) || ease == Ease::Linear) {
        return Clamp01(time);
    }
    const auto number = static_cast<size_t>(ease);
    return number < std::size(kEases) ? kEases[number](time) : EaseOut<Quad>(time);
}

}  // namespace tactics
