/*
 * Checks that scene and content costs do not grow with the amount of things around them. Object
 * lives, frames and bundle loads are each timed in a small and a large setting and judged by the
 * ratio of the two, which depends less on the machine's speed than plain seconds would. A last
 * check counts the file descriptors left open by many loads.
 */
#include <filesystem>

#include "budget.h"
#include "frame/content/resources.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/physics.h"
#include "support/sandbox.h"

namespace tactics {
namespace {

struct Mover : Component {
    void OnStep() override { Owner().SetLocalPosition(Owner().LocalPosition() + kUp); }
};

/// Seconds an object for making a tree, copying it, and destroying both child by child.
double LifeCost(Sandbox& sandbox, int count) {
    const auto life = [&] {
        const Handle<SceneObject> root = SceneObject::Create("Root");
        for (int i = 0; i < count; ++i) {
            SceneObject::Create("Child", *root)->AddComponent<BoxCollider>();
        }
        // The braced list is complete before the loop starts, so the copy is made while the
        // original still has its children: with a count of 4,000, both trees together hold 8,002
        // objects.
        for (const Handle<SceneObject>& tree : {root, Instantiate(*root)}) {
            for (const Handle<SceneObject>& child : tree->Children()) {
                child->Destroy();
            }
            tree->Destroy();
        }
        // This frame is part of the timed work, so whatever destruction puts off until a frame is
        // counted too.
        sandbox.RunFrames(1);
    };
    // Per object, a cost that grows linearly gives a ratio near 1 between the two sizes; one that
    // grows with the square would give about 10.
    return CpuSeconds(life) / count;
}

BUDGETS(Scene) {
    Sandbox sandbox;
    AtMost("an object's life among 40,000, against among 4,000",
           LifeCost(sandbox, 40'000) / LifeCost(sandbox, 4'000), 2, "x");

    for (int i = 0; i < 1000; ++i) {
        SceneObject::Create("Busy")->AddComponent<Mover>();
    }
    // The frames are timed in turns without the idle objects and with them, made anew each turn,
    // each state first in every other turn: measured one after the other, the later state would
    // take alone what the machine and its caches do meanwhile.
    constexpr int kTurns = 10;
    const auto frames = [&] { sandbox.RunFrames(100); };
    std::vector<double> alone;
    std::vector<double> crowded;
    for (int turn = 0; turn < kTurns; ++turn) {
        for (int state = 0; state < 2; ++state) {
            // Turn 0 times alone and then crowded, turn 1 crowded and then alone.
            if ((turn + state) % 2 == 0) {
                alone.push_back(CpuSeconds(frames, 10));
                continue;
            }
            // Two ways of being idle: active with no step of its own, and with a step but
            // inactive. 5,000 of each make the 10,000.
            std::vector<Handle<SceneObject>> idle;
            for (int i = 0; i < 5000; ++i) {
                idle.push_back(SceneObject::Create("Hookless"));
                idle.back()->AddComponent<BoxCollider>();
                idle.push_back(SceneObject::Create("Inactive"));
                idle.back()->AddComponent<Mover>()->Owner().SetActive(false);
            }
            // An untimed frame after the creation, and another after the destruction, keep the
            // one-time work of both out of the measured frames.
            sandbox.RunFrames(1);
            crowded.push_back(CpuSeconds(frames, 10));
            SceneObject::DestroyTogether(idle);
            sandbox.RunFrames(1);
        }
    }
    AtMost("10,000 idle objects add to a frame of 1,000 steps",
           (Median(crowded) / Median(alone) - 1) * 100, 5, "%");
}

double OpenFileCount() {
    // The iterator holds a descriptor of its own while it counts; both readings include it, so it
    // cancels out in the difference.
    return static_cast<double>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

BUDGETS(Bundles) {
    Sandbox sandbox;
    sandbox.AddContent("Sign.txt", "hello");
    sandbox.PackContent();
    CMgrRes& resources = CMgrRes::Instance();
    // The entries differ in path but share one bundle name, so the manifest can grow without more
    // bundles being packed.
    const auto useManifestOf = [&](int count) {
        resources.depInfo = New<Vexo::VexoDependent>();
        for (int i = 0; i < count; ++i) {
            const auto entry = New<Vexo::VexoDepData>();
            entry->fullPath = fmt::format("{}/Sign.txt", i);
            entry->lowName = "sign.txt_ab";
            resources.depInfo->assets.Add(entry);
        }
    };
    const auto load = [&](int count) {
        // Drops the list left by the previous call, so that repeated timings do not start from
        // what it held.
        resources.CacheListAb = nullptr;
        for (int i = 0; i < count; ++i) {
            resources.Load<TextAsset>(fmt::format("{}/Sign.txt", i))->IsIntact();
        }
    };
    useManifestOf(200);
    const double small = CpuSeconds([&] { load(200); }, 30);
    useManifestOf(20'000);
    AtMost("a load from a manifest of 20,000, against one of 200",
           CpuSeconds([&] { load(200); }, 30) / small, 1.2, "x");

    const double before = OpenFileCount();
    // The manifest of 20,000 is still in place, so all 5,000 paths have an entry.
    load(5000);
    AtMost("files that 5,000 loaded bundles hold open", OpenFileCount() - before, 0, "");
}

}  // namespace
}  // namespace tactics
