#pragma once

#include "platform/core/list.h"
#include "platform/core/math.h"
#include "platform/core/record.h"

namespace tactics {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;  // value per unit of time, arriving at the key
    float outSlope = 0;
};

/// What a curve does before its first key and after its last.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A value over time, on cubic pieces between keys.
struct Curve : Record {
    List<CurveKey> keys;  // by rising time
    CurveWrap wrap = CurveWrap::Clamp;

    static Ref<Curve> Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 without keys.
    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const;
};

struct GradientKey {
    float time = 0;
    Color color = kWhite;
};

/// A colour over time, blended in straight lines between keys.
struct Gradient : Record {
    List<GradientKey> keys;  // by rising time

    /// White without keys.
    Color Evaluate(float time) const;
};

}  // namespace tactics
