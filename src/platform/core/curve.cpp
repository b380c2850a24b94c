/*
 * Evaluates curves and gradients from keys in rising order of time. Both look up the key after the
 * given time with KeyAfter and blend from the key before it. A curve first wraps the time into its
 * range and handles the ends itself.
 */
#include "platform/core/curve.h"

namespace tactics {
namespace {

/// The first key later than `time`, which must lie before the last key and not before the first.
template <class Key>
const Key* KeyAfter(const ListStore<Key>& keys, float time) {
    // Starts at the second key so that callers can step back one, which needs at least two keys.
    // With keys at 0, 1 and 3, time 1 gives the key at 3.
    const Key* key = &keys[1];
    while (key != &keys.back() && key->time <= time) {
        ++key;
    }
    return key;
}

}  // namespace

Ref<Curve> Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    auto curve = New<Curve>();
    curve->keys = {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
    return curve;
}

float Curve::Evaluate(float time) const {
    const auto& all = keys.View();
    if (all.size() < 2) {
        return all.empty() ? 0 : all.front().value;
    }
    const float start = all.front().time;
    const float length = all.back().time - start;
    if (wrap == CurveWrap::Loop) {
        time = start + Repeat(time - start, length);
    } else if (wrap == CurveWrap::PingPong) {
        // With start 0 and length 2, time 3 becomes 0 + 2 - |3 - 2| = 1, on the way back.
        time = start + length - std::abs(Repeat(time - start, 2 * length) - length);
    }
    if (time >= all.back().time) {
        return all.back().value;
    }
    // Written as a negation so that a NaN time also ends here and never reaches the key search.
    if (!(time > start)) {
        return all.front().value;
    }
    const CurveKey* to = KeyAfter(all, time);
    const CurveKey* from = to - 1;
    const float span = to->time - from->time;
    const float t = InverseLerp(from->time, to->time, time);
    const float u = 1 - t;
    // A cubic Hermite piece; slopes are per unit of time, hence the factor span. From (0, 0) to
    // (2, 4) with slopes of 2, time 1 gives 0.5 + 1.5 = 2.
    return u * u * ((1 + 2 * t) * from->value + t * span * from->outSlope) +
           t * t * ((1 + 2 * u) * to->value - u * span * to->inSlope);
}

float Curve::Duration() const {
    return keys.IsEmpty() ? 0 : keys.Last().time;
}

Color Gradient::Evaluate(float time) const {
    const auto& all = keys.View();
    if (all.size() < 2) {
        return all.empty() ? kWhite : all.front().color;
    }
    const GradientKey* to = KeyAfter(all, time);
    const GradientKey* from = to - 1;
    if (time >= to->time) {
        return to->color;
    }
    return Lerp(from->color, to->color, InverseLerp(from->time, to->time, time));
}

}  // namespace tactics
