#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/skills/skill_queue.h"
#include "battle_stage/stage/battle_manager.h"
#include "budget.h"
#include "platform/core/handle.h"
#include "support/ex_scene.h"
#include "support/sandbox.h"

namespace tactics {
namespace {

constexpr int kAttacks = 50;

/// One whole EX attack from the scripts' call to its restore: the stage emptied, the EX camera,
/// the flash, the movie, the 3D effect with its pause and its grabbed target, the return.
void Attack(Sandbox& sandbox) {
    sandbox.Lua(
        "attacker:New_ExAni({7, 9}, 0.9, 2, 'Movie', '0', 0, '0', '50,40', '0.5', '1.5', '0', "
        "'Burst;Rig/Cam;AtkPos;HitPos', '0_1,0_0.4_0.3_1.6', 2, 0, 0)");
    sandbox.RunSeconds(3);
}

}  // namespace

BUDGETS(ExAttack) {
    Sandbox sandbox;
    MakeExScene(sandbox);
    sandbox.SetGlobal("attacker", AddExUnit(1, 101, true, 2, 1));
    AddExUnit(7, 201, false, 1, 1);
    AddExUnit(9, 202, false, 2, 2);
    CKQBattleLoop::setIsFight(true);
    sandbox.Lua("nexts = 0; Game.CAddSkill.ExNext = function() nexts = nexts + 1 end");
    const auto attacks = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Attack(sandbox);
        }
        sandbox.Lua("collectgarbage() collectgarbage()");
        sandbox.RunFrames(2);
    };
    attacks(4);
    const int objects = Entity::LiveCount();
    const double megabytes = HeapMegabytes();
    attacks(kAttacks);
    Report("live objects before 50 EX attacks", objects, "");
    Report("live objects after them", Entity::LiveCount(), "");
    AtMost("live objects gained over 50 EX attacks", Entity::LiveCount() - objects, 0, "");
    AtMost("memory gained over them", HeapMegabytes() - megabytes, 1, "MB");
    AtMost("next-EX calls beyond one an attack", sandbox.Eval<int>("nexts") - (kAttacks + 4), 0,
           "");
    Report("seconds an attack", WallSeconds([&] { Attack(sandbox); }, 3), "s");
    CAddSkill::ExNext = nullptr;
    CKQBattleLoop::setIsFight(false);
}

}  // namespace tactics
