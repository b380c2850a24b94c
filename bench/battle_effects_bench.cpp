#include "battle_rules/constants.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/stage/battle_manager.h"
#include "budget.h"
#include "frame/content/resources.h"
#include "platform/core/file.h"
#include "presentation/effects/effect_table.h"
#include "presentation/effects/turn_effects.h"
#include "support/effect_figure.h"
#include "support/project_paths.h"
#include "support/sandbox.h"
#include "support/stage_scene.h"

namespace tactics {
namespace {

constexpr int kUnitsASide = 18;
constexpr int kEffectsAnAttack = 3;

/// A full board, every unit in mid-attack: each shoots three rounds at the unit across from it,
/// and the rounds are still in flight, each a glowing bullet with its trail.
void FillBoard() {
    for (int i = 0; i < 2 * kUnitsASide; ++i) {
        const bool isLeft = i < kUnitsASide;
        const int gameId = i + 1;
        const Handle<SceneObject> root = isLeft ? CKQBattleMgr::LeftRoot : CKQBattleMgr::RightRoot;
        const Handle<SceneObject> object = SceneObject::Create("Unit", *root);
        object->SetPosition({isLeft ? -150 : 150, 10.0f * (i % kUnitsASide), 0});
        const Handle<NotedFigure> view = object->AddComponent<NotedFigure>();
        view->MyAnimation =
            SceneObject::Create("Figure", *object)->AddComponent<SkeletonAnimation>();
        const Handle<Unit> unit = SceneObject::Create("Data")->AddComponent<Unit>();
        unit->m_GameID = gameId;
        unit->MyAni = view;
        CKQBattleLoop::Instance->AllRole.Set(gameId, unit);
    }
    CKQEffectShowMgr::Creat_Id_Data(1, 1, 1, "Round", "2", 0, "0", 0, "0", 0, "0", "0,10,0", "1",
                                    "1", "0,0,0,100000", 3, 0, 0, "0", 0, "1,1", 0, nullptr);
    CKQTurnEffectMgr& turn = *CKQTurnEffectMgr::Instance;
    EffectChainList chain;
    for (int i = 0; i < kEffectsAnAttack; ++i) {
        chain.Add(List<int>({1, 2}));
    }
    for (int i = 0; i < 2 * kUnitsASide; ++i) {
        const int target = (i + kUnitsASide) % (2 * kUnitsASide);
        turn.AddThisTurn_NolAtk(0, false, i + 1, target + 1, true, chain, 0, 0, 0);
    }
    turn.PlayThisTurn_Normal();
}

BUDGETS(BattleEffects) {
    Sandbox sandbox;
    sandbox.AddContent("VFX/Prefab/Round.prefab",
                       ReadTextFile(SourcePath("sample/content/VFX/Prefab/Bullet.prefab")));
    MakeStageScene(sandbox);
    SceneObject::Create("Battle")->AddComponent<CKQBattleLoop>();
    const Handle<SceneObject> holder = SceneObject::Create("Effects");
    holder->AddComponent<CKQEffectShowMgr>();
    holder->AddComponent<CKQTurnEffectMgr>();
    // The resource manager keeps the template it has loaded; that is not the effects' to free.
    CMgrRes::Instance().LoadEffectPerfab("VFX/Prefab/Round.prefab");
    sandbox.RunFrames(2);
    const int objects = Entity::LiveCount();

    // Frames are timed ten in a row, since alone after each run of the reference workload a frame
    // would first fetch its objects again from memory.
    constexpr int kRow = 10;
    const auto row = [&] { sandbox.RunFrames(kRow); };
    const auto frame = [&] { sandbox.RunFrames(1); };
    const double idle = CpuSeconds(row, 15) / kRow;
    const int64_t idleAllocations = CountAllocations(frame);
    FillBoard();
    // By then every round's sparks and trail have grown to what they keep while it flies.
    sandbox.RunFrames(30);
    const int flying = CKQTurnEffectMgr::Instance->NormalList().Count();
    const double busy = CpuSeconds(row, 15) / kRow;
    const int64_t busyAllocations = CountAllocations(frame);
    Report("rounds in flight", flying, "");
    AtMost("a frame's cost of 108 rounds in flight, beyond an idle frame",
           std::max(0.0, busy - idle) * 1e3, 0.1, "ms");
    AtMost("allocations a frame of the rounds' flights", busyAllocations - idleAllocations, 0, "");

    CKQEffectShowMgr::ClearAllEffects();
    for (const auto& [id, unit] : CKQBattleLoop::Instance->AllRole.View()) {
        unit->MyAni->Owner().Destroy();
        unit->Owner().Destroy();
    }
    CKQBattleLoop::Instance->AllRole.Clear();
    sandbox.RunFrames(2);
    AtMost("objects left once the board is torn down", Entity::LiveCount() - objects, 0, "");
}

}  // namespace
}  // namespace tactics
