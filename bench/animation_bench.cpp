/*
 * Measures what a frame spends on posing 36 animated skeletons and building their vertices, in
 * time and in allocations. The skeleton is generated as JSON, packed beside its texture and loaded
 * once, and the figures share that data. One lambda steps and draws them all into one list, and
 * serves first the warm-up, then the timing, then the allocation count.
 */
#include <fmt/format.h>

#include "budget.h"
#include "platform/animation/skeleton_components.h"
#include "platform/assets/package.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "support/sandbox.h"

namespace tactics {
namespace {

/// Thirty bones in three limbs of ten, a picture on each, and a clip that turns and moves all.
std::string ThirtyBones() {
    std::string bones = R"({"name": "b0"})", slots, pictures, keys;
    for (int i = 1; i < 30; ++i) {
        // Bones 1 to 3 hang from the root and each later one from the bone three before it, as b7
        // from b4, so a parent is listed before its children.
        const int parent = i <= 3 ? 0 : i - 3;
        bones += fmt::format(R"(, {{"name": "b{}", "parent": "b{}", "x": 20, "rotation": {}}})", i,
                             parent, i * 7 % 40);
    }
    for (int i = 0; i < 30; ++i) {
        slots += fmt::format(R"({}{{"name": "s{}", "bone": "b{}", "attachment": "p"}})",
                             i ? ", " : "", i, i);
        pictures += fmt::format(R"({}"s{}": {{"p": {{"region": [0, 0, 4, 4], "x": 10}}}})",
                                i ? ", " : "", i);
        keys += fmt::format(
            R"({}"b{}": {{"rotate": [[0, 0], [0.5, 30], [1, 0]], "translate": [[0, 0, 0], [1, 3, 2]]}})",
            i ? ", " : "", i);
    }
    return fmt::format(
        R"({{"texture": "White.png", "bones": [{}], "slots": [{}], "skins": {{"default": {{{}}}}},
            "clips": {{"move": {{"bones": {{{}}}}}}}}})",
        bones, slots, pictures, keys);
}

BUDGETS(Skeletons) {
    Sandbox sandbox;
    sandbox.AddToPackage("Resources/White.png", New<Texture>(4, 4)->EncodeToPng());
    sandbox.AddToPackage("Resources/Limbs.skeleton", ThirtyBones());
    const Ref<SkeletonData> data = LoadResource<SkeletonData>("Limbs");
    std::vector<Handle<SkeletonAnimation>> figures;
    for (int i = 0; i < 36; ++i) {
        const Handle<SkeletonAnimation> figure =
            SceneObject::Create("Figure")->AddComponent<SkeletonAnimation>();
        figure->skeletonData = data;
        figure->startingAnimation = "move";
        figure->Initialize(true);
        // Staggers the figures by 0.03 s, from 0 for the first to 1.05 for the last, just past the
        // clip's final key at 1 s.
        figure->GetState()->Update(static_cast<float>(i) * 0.03f);
        figures.push_back(figure);
    }
    DrawList list;
    const auto frame = [&] {
        list.Begin({});
        for (const Handle<SkeletonAnimation>& figure : figures) {
            figure->Step(1 / 60.0f);
            figure->Draw(list);
        }
    };
    // An untimed frame, so that memory taken only once does not count against the budget of no
    // allocations.
    frame();
    Report("vertices built", static_cast<double>(list.Vertices().size()), "");
    AtMost("36 skeletons of 30 bones posed, with their vertices", CpuSeconds(frame, 100) * 1000,
           0.5, "ms");
    AtMost("allocations in that", static_cast<double>(CountAllocations(frame)), 0, "");
}

}  // namespace
}  // namespace tactics
