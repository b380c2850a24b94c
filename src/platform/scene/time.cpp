/*
 * Checks and stores the time scale that World::RunFrame applies to each frame's step.
 */
#include "platform/scene/time.h"

#include "platform/core/error.h"

namespace tactics {

void Time::SetScale(float scale) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= 0 && scale <= 100)) {
        throw Error("the time scale must be from 0 to 100, not {}", scale);
    }
    state_.scale = scale;
}

}  // namespace tactics
