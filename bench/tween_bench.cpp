#include "budget.h"
#include "platform/tween/tweens.h"
#include "support/sandbox.h"

namespace tactics {
namespace {

BUDGETS(Tweens) {
    Sandbox sandbox;
    for (int i = 0; i < 10'000; ++i) {
        TweenLocalMove(*SceneObject::Create("Moved"), {100, 50, 0}, 1000)
            .SetEase(static_cast<Ease>(i % 36));
    }
    // Frames are timed ten in a row. Alone after each run of the reference workload, a frame would
    // first fetch its tweens again from memory, since on a shared machine other jobs push them out
    // of the shared cache meanwhile, as they would not on an unloaded one.
    constexpr int kRow = 10;
    const auto row = [&] { sandbox.RunFrames(kRow); };
    AtMost("a frame of 10,000 running tweens", CpuSeconds(row, 20) * 1000 / kRow, 0.5, "ms");
    const auto frame = [&] { sandbox.RunFrames(1); };
    AtMost("allocations in that frame", static_cast<double>(CountAllocations(frame)), 0, "");
}

}  // namespace
}  // namespace tactics
