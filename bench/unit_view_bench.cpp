/*
 * Measures what a full board of attacking units adds to a frame over an empty stage. It supplies a
 * small machine as content, builds the stage with its managers, and times frames before a unit
 * exists. Then it creates both sides, sets each unit on its opposite number and times the same
 * frame again. The budgets apply to the differences in time and draw calls, so the empty figures
 * have to be taken first. The closing reports tell whether the board was as busy as intended.
 */
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/floor/floor.h"
#include "battle_stage/stage/battle_manager.h"
#include "budget.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "presentation/effects/effect_table.h"
#include "presentation/effects/turn_effects.h"
#include "presentation/unit_view/unit_view.h"
#include "support/sandbox.h"
#include "support/stage_scene.h"

namespace tactics {
namespace {

// A machine of a hull, a turret and a barrel, whose clips move all three.
constexpr const char* kMachine = R"({"texture": "Machine.png",
    "bones": [{"name": "root"}, {"name": "hull", "parent": "root"},
              {"name": "turret", "parent": "hull", "y": 20},
              {"name": "barrel", "parent": "turret", "x": 10}],
    "slots": [{"name": "hull", "bone": "hull", "attachment": "plate"},
              {"name": "turret", "bone": "turret", "attachment": "plate"},
              {"name": "barrel", "bone": "barrel", "attachment": "plate"}],
    "skins": {"default": {
        "hull": {"plate": {"region": [0, 0, 4, 4], "width": 60, "height": 20}},
        "turret": {"plate": {"region": [0, 0, 4, 4], "width": 24, "height": 14}},
        "barrel": {"plate": {"region": [0, 0, 4, 4], "x": 15, "width": 30, "height": 4}}}},
    "clips": {
        "dj": {"duration": 1, "bones": {"turret": {"rotate": [[0, 0], [0.5, 5], [1, 0]]}}},
        "gj": {"duration": 0.8, "bones": {"barrel": {"translate": [[0, 0, 0], [0.1, -6, 0],
                                                                  [0.8, 0, 0]]},
                                          "hull": {"rotate": [[0, 0], [0.1, -3], [0.8, 0]]}}},
        "sj": {"duration": 0.4, "bones": {"hull": {"rotate": [[0, 0], [0.2, 6], [0.4, 0]]}}},
        "pd-0": {"duration": 0.3}, "pd-1": {"duration": 1,
            "bones": {"hull": {"translate": [[0, 0, 0], [0.5, 0, 2], [1, 0, 0]]}}}}})";

// 18 places a side and 36 units in all, a number that the label of the frame budget repeats.
constexpr int kColumns = 6, kRows = 3;

BUDGETS(UnitViews) {
    Sandbox sandbox;
    const Ref<Texture> texture = New<Texture>(4, 4);
    // The three pieces of content find each other by path: the prefab names the skeleton file, and
    // the skeleton names the picture beside it. Renaming one means changing the text of another.
    sandbox.AddContent("ABOriginal/Role/Machine/Machine.png", texture->EncodeToPng());
    sandbox.AddContent("ABOriginal/Role/Machine/Machine.skeleton", kMachine);
    sandbox.AddContent("ABOriginal/Role/Machine/FightSpine/Watch_3D.prefab",
                       R"({"name": "Machine", "components": [{"type": "SkeletonAnimation",
                           "skeletonData": "ABOriginal/Role/Machine/Machine.skeleton"}]})");
    MakeStageScene(sandbox);
    AddBattleScreenTemplates(sandbox);
    // Each view makes its head-up display from this, which waits under a hidden holder.
    const Handle<SceneObject> templates = SceneObject::Create("Templates");
    // The template itself is not switched off, only its parent is. A copy placed under a visible
    // unit therefore shows without being activated.
    templates->SetActive(false);
    const Handle<SceneObject> hud =
        sandbox.Spawn(R"({"name": "Hud", "template": "Battle/UI/RoleUI.prefab", "scale": 0.2,
                          "components": [{"type": "Canvas", "renderMode": "World"}]})");
    hud->SetParent(templates, false);
    // Has to be set before the first unit is created, as the views take their displays from it.
    CKQBattleMgr::Instance()->preUI = hud;
    CFloor::InitFloorRootNode(StageNodeText(-200), StageNodeText(50));
    SceneObject::Create("Battle")->AddComponent<CKQBattleLoop>();
    const Handle<SceneObject> holder = SceneObject::Create("Effects");
    holder->AddComponent<CKQEffectShowMgr>();
    holder->AddComponent<CKQTurnEffectMgr>();
    sandbox.RunFrames(2);
    const auto frame = [&] { sandbox.RunFrames(1); };
    const double empty = CpuSeconds(frame, 15);
    const int emptyCalls = Service<Graphics>().LastFrame().drawCalls;

    // A full board: 18 machines a side, each running at the one across from it, then attacking.
    List<Handle<CAnimation>> views;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < kColumns * kRows; ++i) {
            // The left side gets ids 1 to 18 and the right side 101 to 118, so no id occurs twice.
            const int gameId = side * 100 + i + 1;
            // Places fill row by row: i = 7 gives column 7 % 6 + 1 = 2 and row 7 / 6 + 1 = 2.
            CAnimation::CCreatGo(gameId, "Unit", i % kColumns + 1, i / kColumns + 1, side == 0, 0,
                                 100, 1, "Machine", 100, [&](Handle<CAnimation> view) {
                                     // The callback refers to this iteration's variables, so it
                                     // has to run before the iteration ends. It ties view and unit
                                     // to each other in both directions, and the unit repeats the
                                     // id and place given to the view.
                                     const Handle<Unit> unit =
                                         SceneObject::Create("Data")->AddComponent<Unit>();
                                     unit->m_GameID = gameId;
                                     unit->IsLeft = side == 0;
                                     unit->PosX = i % kColumns + 1;
                                     unit->PosY = i / kColumns + 1;
                                     unit->MyAni = view;
                                     view->roleData = unit;
                                     view->SetPos(0, 0, 0, 10, 0, 20);
                                     views.Add(view);
                                 });
        }
    }
    sandbox.RunFrames(2);
    const int count = views.Count();
    for (int i = 0; i < count; ++i) {
        CAnimation& view = *views[i];
        // Half the list further on, wrapping round, is the same place on the other side: with 36
        // views, 0 pairs with 18, and 20 with (20 + 18) % 36 = 2. This relies on the whole left
        // side having been added first.
        CAnimation& target = *views[(i + count / 2) % count];
        view.GetFlyTime(views[i], views[(i + count / 2) % count]);
        view.StartBefAtkFly();
        view.LuaAtk();
        target.SetFade(false, 10, 1);
        // The target's display counts down a hit and shows a buff.
        target.HpDown(-30, static_cast<int>(AtkNumberType::NorAtk), i % 3 == 0, 0, 0, 0.6f, 1,
                      false);
        target.AddBuff(i % 4 + 1, "icon", 2, "攻击提升");
    }
    // Gets the attacks under way before the timing starts. The attack clip lasts only 0.8 s, so a
    // longer wait here would time units that have finished.
    sandbox.RunFrames(10);
    const double busy = CpuSeconds(frame, 15);
    // This runs one more frame, and nothing after it runs another, so the draw calls and triangles
    // read below belong to this frame.
    const int64_t allocations = CountAllocations(frame);
    Report("units on the board", count, "");
    int displays = 0;
    for (const Handle<CAnimation>& view : views) {
        // A view without a display counts as zero, as does one whose display is hidden.
        displays += view->myHpUi && view->myHpUi->IsActiveAndEnabled() ? 1 : 0;
    }
    Report("head-up displays on show", displays, "");
    AtMost("a frame of 36 units in mid-attack, beyond an empty stage", (busy - empty) * 1e3, 2,
           "ms");
    AtMost("draw calls a frame of the board, beyond an empty stage",
           Service<Graphics>().LastFrame().drawCalls - emptyCalls, 120, "");
    Report("allocations a frame of the board", static_cast<double>(allocations), "");
    Report("triangles a frame", Service<Graphics>().LastFrame().triangles, "");
    // Shows whether the budget above met its load: a low number means that most units had left the
    // attack clip by the end of the measured frames.
    int attacking = 0;
    for (const Handle<CAnimation>& view : views) {
        attacking += view->CheckAniName() == "gj" ? 1 : 0;
    }
    Report("units playing their attack", attacking, "");
}

}  // namespace
}  // namespace tactics
