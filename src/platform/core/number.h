#pragma once

#include <cmath>
#include <cstdint>

#include "platform/core/error.h"

namespace tactics {

/// Truncates towards zero. A value that 32 bits cannot hold, or no number at all, is an error.
inline int ToInt(double value) {
    // Negated as a whole, so that no number at all fails too.
    // NOLINTNEXTLINE(readability-simplify-boolean-expr)
    if (!(value > -2147483649.0 && value < 2147483648.0)) {
        throw Error("{} does not fit a 32-bit integer", value);
    }
    return static_cast<int>(value);
}

/// As ToInt, for 64 bits.
inline int64_t ToInt64(double value) {
    // NOLINTNEXTLINE(readability-simplify-boolean-expr)
    if (!(value >= -0x1p63 && value < 0x1p63)) {
        throw Error("{} does not fit a 64-bit integer", value);
    }
    return static_cast<int64_t>(value);
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

/// Objects that one call may make from a count it is given; more would never fit in memory.
constexpr int kMaxMadeAtOnce = 1 << 16;

/// A count from a script or content that sizes a loop or an allocation. One above `most` could
/// never be made, so it is an error at once rather than a wait for the memory to run out.
inline int CheckCount(int count, int most, const char* what) {
    if (count > most) {
        throw Error("{} is too many {}; at most {}", count, what, most);
    }
    return count;
}

// Arithmetic on values that scripts or content can influence wraps around at 32 bits.

constexpr int WrapAdd(int a, int b) {
    return static_cast<int>(int64_t{a} + b);
}

constexpr int WrapSub(int a, int b) {
    return static_cast<int>(int64_t{a} - b);
}

constexpr int WrapMul(int a, int b) {
    return static_cast<int>(int64_t{a} * b);
}

/// Truncating division; a zero divisor is an error.
inline int Divide(int dividend, int divisor) {
    if (divisor == 0) {
        throw Error("division by zero");
    }
    return static_cast<int>(int64_t{dividend} / divisor);
}

/// Takes the dividend's sign; a zero divisor is an error.
inline int Remainder(int dividend, int divisor) {
    return WrapSub(dividend, WrapMul(Divide(dividend, divisor), divisor));
}

}  // namespace tactics
