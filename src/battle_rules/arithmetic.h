#pragma once

#include "battle_rules/constants.h"
#include "platform/core/number.h"

// A server may replay a battle, so these round exactly as it does: in single precision.

namespace tactics {

/// A ratio as it is stored. Rounds down, so 0.39 gives 3899, and undoing 0.09 leaves -1.
inline int ToTenThousandths(float ratio, float nudge = 0) {
    return FloorToInt(static_cast<float>(CBattleData::TenThousand) * ratio + nudge);
}

inline float ToRatio(float tenThousandths) {
    return tenThousandths / static_cast<float>(CBattleData::TenThousand);
}

/// Unlike std::clamp it allows limits that scripts have crossed: the upper one is tested first.
template <class T>
T Limit(T value, T lowest, T highest) {
    return value > highest ? highest : value < lowest ? lowest : value;
}

inline void Raise(int& value, int amount) {
    value = WrapAdd(value, amount);
}

inline void Lower(int& value, int amount) {
    value = WrapSub(value, amount);
}

/// How many cells apart two rows or columns are.
inline int Gap(int a, int b) {
    return a < b ? WrapSub(b, a) : WrapSub(a, b);
}

}  // namespace tactics
