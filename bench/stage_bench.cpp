/*
 * Checks that setting up and tearing down a battle stage over and over leaves nothing behind. One
 * round fills the shared stage and camera managers with units, displays, marks and effects, lets
 * frames run and clears it all again. The budget runs many rounds in one sandbox and compares the
 * live objects, render textures and heap memory from before and after. The scene and the display
 * template have to exist before the first round, since each round copies that template.
 */
#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/hud/head_up_display.h"
#include "battle_stage/stage/battle_manager.h"
#include "budget.h"
#include "platform/core/handle.h"
#include "platform/render/texture.h"
#include "platform/scene/instantiate.h"
#include "support/sandbox.h"
#include "support/stage_scene.h"

namespace tactics {
namespace {

// The labels of the budgets spell this number out, so the two change together.
constexpr int kRounds = 100;

/// One battle's worth of stage: both grids, units on them, marks, a target line, camera switches
/// and the outline, and then the teardown.
void StageRound(Sandbox& sandbox, const SceneObject& hud) {
    CKQBattleMgr& stage = *CKQBattleMgr::Instance();
    CMgrCamera& camera = CMgrCamera::Instance();
    CFloor::InitFloorRootNode(StageNodeText(-200), StageNodeText(50));
    stage.ClearData();
    camera.VirCamerasInit(nullptr);
    for (int id = 1; id <= 6; ++id) {
        const bool isLeft = id <= 3;
        const Handle<NotedStageView> view = AddStageView(isLeft, id);
        // Ids 1, 2, 3 give 2, 3, 1 here, and ids 4, 5, 6 the same on the other side, so no two
        // units of a side share a place.
        view->Owner().SetLocalPosition(stage.getPos(isLeft, 6, id % 3 + 1));
        // Its head-up display, with a hit, a heal, a grey number and a buff on it.
        const Handle<SceneObject> shown = Instantiate(hud, view->Owner());
        shown->SetActive(true);
        CRoleUI& display = *shown->GetComponent<CRoleUI>();
        display.init(1000, 1000, isLeft);
        display.SetHpDown(-120, AtkNumberType::NorAtk, 1, 0, 0.5f, 1, false, 30);
        display.SetHpDown(80, AtkNumberType::AddHp, 0, 0.1f, 0.5f, 1, false, 0);
        display.SetHpDown(-40, AtkNumberType::Skill, 0, 0, 0.5f, 1, true, 0);
        display.NewShowSkillIcon(id, "icon", 2, isLeft, "攻击提升");
        const auto place = isLeft ? &CKQBattleMgr::SetPos2 : &CKQBattleMgr::SetPos_Right;
        (stage.*place)(6, id % 3 + 1, id, id % 4 + 1);
    }
    stage.SetAllFloorHid();
    stage.SetFloorStata(false, 5, 2, 1, 0.5f);
    stage.SetFloorSleLine(true, 6, 2, stage.IdToAniObj_All(5), true,
                          Array<bool>(List<bool>{false, false}), Array<int>(List<int>{6, 5}),
                          Array<int>(List<int>{3, 3}), Array<int>(List<int>{1, 2}));
    camera.MoveToCharacter(6, 1, false);
    camera.StartStrokeCamera(0, 17, 236);
    // A cut-in's white flash and delayed returns, some of which outlive the teardown.
    stage.BlackScreen(0, 0.1f, 0.1f, 0.1f, 1);
    stage.DelayShow(0.2f, stage.IdToAniObj_All(4));
    stage.DelayShow(stage.IdToAniObj_All(5));
    stage.RealDelayShow();
    stage.Clear_delayRecovery(0.3f);
    stage.AdddelayRecovery(stage.IdToAniObj_All(1));
    stage.RealRecovery();
    sandbox.RunFrames(20);
    stage.EndLine();
    camera.BackToDefaultPosition();
    camera.CloseStrokeCamera();
    sandbox.RunFrames(2);
    stage.CelarRoot();
    // Destroyed objects go as frames run, so without these the next count would still find them
    // alive.
    sandbox.RunFrames(2);
}

BUDGETS(Stage) {
    Sandbox sandbox;
    MakeStageScene(sandbox);
    AddBattleScreenTemplates(sandbox);
    const Handle<SceneObject> hud =
        sandbox.Spawn(R"({"name": "Hud", "active": false, "template": "Battle/UI/RoleUI.prefab",
                          "components": [{"type": "Canvas", "renderMode": "World"}]})");
    const auto rounds = [&](int count) {
        for (int i = 0; i < count; ++i) {
            StageRound(sandbox, *hud);
        }
        // Lua finalizes an object in one collection and frees its memory in a later one, hence
        // two. Uncollected garbage would pass for growth of the heap.
        sandbox.Lua("collectgarbage() collectgarbage()");
    };
    // Whatever is filled once and then kept is filled here, ahead of the baseline, and so does not
    // count as a gain.
    rounds(10);
    const int objects = Entity::LiveCount();
    const int textures = RenderTexture::LiveCount();
    const double megabytes = HeapMegabytes();
    rounds(kRounds);
    AtMost("live objects gained over 100 stage set-ups and teardowns",
           Entity::LiveCount() - objects, 0, "");
    AtMost("render textures gained over them", RenderTexture::LiveCount() - textures, 0, "");
    // Over 100 rounds this leaves about 5 KB a round, while objects and textures may not grow at
    // all.
    AtMost("memory gained over them", HeapMegabytes() - megabytes, 0.5, "MB");
    Report("seconds a round", WallSeconds([&] { StageRound(sandbox, *hud); }, 5), "s");
}

}  // namespace
}  // namespace tactics
