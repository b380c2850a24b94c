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

// The "in" form of each family, in the order of Ease.
constexpr Shape kFamilies[] = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    &Elastic,
    &Back,
    &Bounce,
};

/// Up, down and up again, each stroke with the given ease.
float Flashed(Ease stroke, float time) {
    const float strokes = time * 3;
    return Eased(stroke, strokes > 2 ? strokes - 2 : 1 - std::abs(strokes - 1));
}

}  // namespace

float Eased(Ease ease, float time) {
    if (!(time > 0 && time < 1) || ease == Ease::Linear) {
        return Clamp01(time);
    }
    if (ease <= Ease::Unset || ease > Ease::InOutFlash) {
        ease = Ease::OutQuad;
    }
    if (ease >= Ease::Flash) {
        constexpr Ease kStrokes[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad};
        return Flashed(kStrokes[static_cast<int>(ease) - static_cast<int>(Ease::Flash)], time);
    }
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Shape in = kFamilies[index / 3];
    switch (index % 3) {
        case 0:
            return in(time);
        case 1:
            return 1 - in(1 - time);
        default:
            return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

}  // namespace tactics
