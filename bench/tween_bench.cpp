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
    const auto frame = [&] { sandbox.RunFrames(1); };
    AtMost("a frame of 10,000 running tweens", CpuSeconds(frame, 100) * 1000, 0.5, "ms");
    AtMost("allocations in that frame", static_cast<double>(CountAllocations(frame)), 0, "");
}

}  // namespace
}  // namespace tactics
