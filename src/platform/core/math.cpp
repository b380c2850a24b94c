/*
 * Parses hexadecimal colours and builds rotations, placement matrices and smoothed motion on glm.
 * The matrix entries that ToEuler reads follow from FromEuler's order of turns, so the two must
 * change together. Nothing is kept between calls; SmoothDamp's speed lives with the caller.
 */
#include "platform/core/math.h"

#include <charconv>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/error.h"

namespace tactics {

Color Color::FromHex(std::string_view text) {
    const std::string_view digits = text.substr(text.starts_with('#') ? 1 : 0);
    const char* end = digits.data() + digits.size();
    uint32_t bits = 0;
    // Eight digits fit 32 bits exactly, so the parse cannot overflow; stopping before the end
    // means a character that is no digit.
    if ((digits.size() != 6 && digits.size() != 8) ||
        std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        throw Error("\"{}\" is not a colour of six or eight hexadecimal digits", text);
    }
    // Six digits get an opaque alpha: "FF8000" becomes 0xFF8000FF, and so 1, 0.502, 0 and 1.
    if (digits.size() == 6) {
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 0xFF) / 255;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The zero test matters when `maxDistance` is negative: the division below would otherwise be
    // by zero.
    if (distance == 0 || distance <= maxDistance) {
        return to;
    }
    return from + (to - from) / distance * maxDistance;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * kRadiansPerDegree, axis);
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = degrees * kRadiansPerDegree;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The third column is (sin y cos x, -sin x, cos y cos x), so this is |cos x| and x comes out
    // between -90 and 90 before wrapping: (100, 0, 0) returns as (80, 180, 180).
    const double cosX = std::hypot(m[2][0], m[2][2]);
    glm::dvec3 radians(std::atan2(-m[2][1], cosX), 0, 0);
    if (cosX > 1e-5) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Straight up or down, y and z turn about the same axis: y takes it all.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    Vector3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        float& angle = degrees[axis];
        // Rounding must not turn 0 into 359.9999.
        angle = angle < -1e-4f ? angle + 360 : std::fmax(angle, 0.0f);
    }
    return degrees;
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3(0)) {
        return {};
    }
    Vector3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or parallel to `forward`, so another axis is picked and made perpendicular to
    // `forward`.
    if (right == Vector3(0)) {
        right = std::abs(forward.y) > 0.999f ? kRight : glm::cross(kUp, forward);
        right = Normalized(right - forward * glm::dot(right, forward));
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Matrix PlacementMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0),
            Vector4(axes[2] * scale.z, 0), Vector4(position, 1)};
}

float SmoothDamp(float current, float target, float& speed, float smoothTime, float step) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * step;
    // Approximates exp(-x). From 0 to 10 at rest, with a smooth time of 1 and a step of 0.5, x is
    // 1, decay 0.368, the result 2.63 and the new speed 7.37.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * step;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True once a rising or falling value has passed the target; it then stops there instead of
    // overshooting.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

}  // namespace tactics
