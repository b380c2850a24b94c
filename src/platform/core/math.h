#pragma once

#include <cmath>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>
#include <string_view>

// Space is left-handed with y up; things look along +z. Angles are in degrees.

namespace tactics {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRadiansPerDegree = kPi / 180;
constexpr float kDegreesPerRadian = 180 / kPi;
constexpr Vector3 kRight{1, 0, 0};
constexpr Vector3 kUp{0, 1, 0};
constexpr Vector3 kForward{0, 0, 1};
constexpr Vector3 kGravity{0, -9.81f, 0};

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    /// From "RRGGBB" or "RRGGBBAA", with or without a leading "#"; anything else is an error.
    static Color FromHex(std::string_view text);

    bool operator==(const Color&) const = default;
    friend Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

/// (x, y) is the bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;  // of length 1

    Vector3 At(float distance) const { return origin + direction * distance; }
};

/// Unlike std::clamp it allows crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

/// What is not a number counts as 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps into [0, length); 0 when the length is 0.
/// Moves `current` towards `target` like a damped spring that settles in about `smoothTime`
/// seconds; `speed` carries the motion from one step to the next.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float step);

inline float Repeat(float value, float length) {
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// A vector too short to have a direction gives zero.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// Never overshoots.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that turns +z to `forward`; the identity when `forward` is zero.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

/// Scales, then rotates, then moves.
Matrix PlacementMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

inline Vector3 MultiplyPoint(const Matrix& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}

}  // namespace tactics
