#pragma once

#include "battle_rules/types.h"

namespace tactics {

/// Reverses what one entry of `buff` did to its holder. An unknown code did nothing.
void UndoBuffEntry(Unit& holder, const Ref<BuffTab>& buff, int code, float amount);

/// Whether a skill with an effect of this code passes on when its holder dies.
constexpr bool IsTransmissibleCode(int code) {
    return code >= 75 && code <= 79;
}

}  // namespace tactics
