/*
 * Plays staged cut-scenes by raising their animation events by hand, then checks that live
 * objects, heap and script callbacks do not grow with the number of shows. A few rounds run before
 * the baseline is taken, so what is made once and then kept does not count as growth.
 */
#include "budget.h"
#include "platform/core/handle.h"
#include "presentation/cutscene/show_drivers.h"
#include "presentation/cutscene/show_manager.h"
#include "support/cutscene_scene.h"
#include "support/sandbox.h"

namespace tactics {
namespace {

constexpr int kShows = 50;

/// One staged cut-scene through all its phases: hits with their drained bars, the damage, the
/// end; every fourth is skipped instead.
void ShowRound(Sandbox& sandbox, int index) {
    GorvandelShowManager& manager = GorvandelShowManager::Instance();
    sandbox.Lua("Game.GorvandelShowManager.Instance:Show(1, 1, 1, showText, '')");
    sandbox.RunFrames(2);
    manager.LiHuiAnimation->OnLeavePhase2AnimationEvent();
    manager.AttackAnimation->OnLeavePhase1AnimationEvent();
    manager.AttackAnimation->OnHitAnimationEvent();
    sandbox.RunSeconds(0.1);
    manager.AttackAnimation->OnHitAnimationEvent();
    manager.AttackAnimation->OnDamageAnimationEvent();
    sandbox.RunSeconds(0.8);
    if (index % 4 == 3) {
        manager.SkipCutscene();
    } else {
        manager.AttackAnimation->OnLeavePhase3AnimationEvent();
    }
    sandbox.RunFrames(2);
}

}  // namespace

BUDGETS(Cutscene) {
    Sandbox sandbox;
    MakeCutsceneScene(sandbox);
    sandbox.SetGlobal("showText", ShowSpec{}.Text());
    const auto rounds = [&](int count) {
        for (int i = 0; i < count; ++i) {
            ShowRound(sandbox, i);
        }
        // Collects twice, since Lua frees an object with a finalizer only in a cycle after the one
        // that ran it.
        sandbox.Lua("collectgarbage() collectgarbage()");
    };
    // Indices 0 to 3 take both endings, as only 3 % 4 gives 3, so the baseline has seen a skipped
    // show too.
    rounds(4);
    const int objects = Entity::LiveCount();
    const double megabytes = HeapMegabytes();
    rounds(kShows);
    AtMost("live objects gained over 50 staged cut-scenes", Entity::LiveCount() - objects, 0, "");
    AtMost("memory gained over them", HeapMegabytes() - megabytes, 0.5, "MB");
    // The count takes in the warm-up: 54 calls over 4 + 50 shows give 0.
    AtMost("callbacks to the scripts beyond one a show",
           sandbox.Eval<int>("finished") - (kShows + 4), 0, "");
    Report("seconds a show", WallSeconds([&] { ShowRound(sandbox, 0); }, 5), "s");
}

}  // namespace tactics
