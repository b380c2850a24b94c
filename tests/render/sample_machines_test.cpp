/*
 * Opens the sample's battle stage, puts its six war machines on it and checks their clips, badges,
 * events and effects, saving pictures on the way. A test calls OpenTheStage, then CreateAll, then
 * BuildUnits if it needs battle data, because each step uses what the one before it made. The six
 * share one order throughout: position i in kMachines is views[i] and battle id i + 1. Clip events
 * from the stage are gathered as text in `events`.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "battle_rules/unit/unit.h"
#include "battle_stage/stage/battle_manager.h"
#include "battle_stage/turn_strip/turn_strip.h"
#include "platform/animation/skeleton_components.h"
#include "platform/scene/scene.h"
#include "presentation/effects/effect_instance.h"
#include "presentation/unit_view/unit_view.h"
#include "support/game_test.h"

namespace tactics {
namespace {

// Every clip that the views and the choreography ask for by name.
constexpr const char* kClips[] = {"dj",   "xy",   "sj",   "sw",   "gj", "gj-1", "gj-0", "zj",
                                  "pd-0", "pd-1", "hc-1", "hc-2", "dc", "dc1",  "qh",   "ex"};

// Drawing costs the most here, so the waits between pictures take fewer frames.
constexpr double kCoarseFrame = 0.05;

// `id` is both the template and the name of the created view, by which BuildUnits finds it again.
struct Machine {
    const char* id;
    bool isLeft;
    int column, row;
};

// The sample battle's templates where the battle puts them.
constexpr Machine kMachines[] = {{"101", true, 6, 2},  {"102", true, 6, 1},  {"103", true, 3, 2},
                                 {"201", false, 6, 2}, {"202", false, 2, 2}, {"203", false, 5, 3}};

/// The sample's battle stage with its war machines, drawn unseen.
class SampleMachines : public GameTest {
protected:
    SampleMachines()
        : GameTest([](Options& options) {
              WithSample(options);
              WithGl(options, 640, 360);
          }) {}

    void OpenTheStage() {
        // The scene loads over several frames, and `opened` stays nil until the callback sets it,
        // so the wait compares it with true.
        Lua(R"(Game.CMgrScene.Instance:LoadABScene("Stage", function(loaded) opened = loaded end))");
        ASSERT_TRUE(RunUntil([this] { return Eval<bool>("opened == true"); }));
        // Sets up what the views rely on: sounds, cameras, the floor grid and the battle manager.
        // The figures are removed from the last child to the first, so that a removal doesn't
        // shift the indexes still to come.
        Lua(R"(
            local Mgr = Game.CKQBattleMgr
            Game.CMgrAudio.Instance:Init()
            Game.CMgrAudio.Instance:AddCueSheet("ABOriginal/Sound/Sample.cues")
            Game.CMgrCamera.Instance:Init()
            Game.CMgrCamera.Instance:VirCamerasInit(nil)
            Mgr.BGRoot = Engine.Find("Background")
            local Stage = require "Battle/Stage"
            Game.CFloor.InitFloorRootNode(Stage.NodeText(true), Stage.NodeText(false))
            Mgr.Instance:init()
            Mgr.Instance:SetFloorShowImg(true)
            Mgr.SetFightState(3)
            -- The stage's stand-in figures give way to the real views.
            for _, root in ipairs {Mgr.LeftRoot, Mgr.RightRoot} do
                for i = root.childCount - 1, 0, -1 do
                    Engine.Destroy(root:GetChild(i))
                end
            end
        )");
        // Gives the removed figures and the new manager time to settle before the stage is used.
        RunFrames(2);
        stage = CKQBattleMgr::Instance();
        ASSERT_TRUE(stage);
        // Each event becomes "id clip kind", for instance "3 gj fire", which the tests search for
        // as a whole. The callback holds `this`, so it writes to this fixture's list.
        stage->RegisterSpine([this](std::string clip, std::string kind, int gameId) {
            events.push_back(fmt::format("{} {} {}", gameId, clip, kind));
        });
    }

    // Ids count from 1 in the order of kMachines, so the brute, at index 3, has id 4. `made` is
    // checked right after the call, which therefore has to call back before it returns.
    void CreateAll() {
        int gameId = 0;
        for (const Machine& machine : kMachines) {
            ++gameId;
            Handle<CAnimation> made;
            CAnimation::CCreatGo(gameId, machine.id, machine.column, machine.row, machine.isLeft, 0,
                                 800, 1, machine.id, 1000,
                                 [&](Handle<CAnimation> view) { made = view; });
            ASSERT_TRUE(made) << machine.id;
            views.push_back(made);
        }
        RunFrames(2);
    }

    /// Each view's battle data, made by the builder with its template's effect chains, and the
    /// sample's effect rows registered.
    void BuildUnits() {
        // The battle loop is added first and given a frame before the builder below fills in
        // units.
        Lua(R"(Engine.SceneObject("Battle"):AddComponent(Game.CKQBattleLoop))");
        RunFrames(1);
        // `placed` must list the same templates, sides, columns and rows as kMachines, in the same
        // order, since the position in it becomes the battle id. The builder holds one unit at a
        // time: the Set calls between CreatLeft and Classification all go to the unit that
        // CreatLeft began. Each view is found by its template's name under its side's root, so
        // CreateAll must have run.
        Lua(R"(
            local Effects = require "Battle/Effects"
            local B = Game.CreatRoleData
            B.ClearData()
            B.SetBanSkill("0")
            Effects.Register()
            local placed = {{101, true, 6, 2, 1}, {102, true, 6, 1, 1}, {103, true, 3, 2, 4},
                            {201, false, 6, 2, 1}, {202, false, 2, 2, 3}, {203, false, 5, 3, 1}}
            for gameId, unit in ipairs(placed) do
                local id, isLeft, column, row, occupation = table.unpack(unit)
                local root = isLeft and Game.CKQBattleMgr.LeftRoot or Game.CKQBattleMgr.RightRoot
                local view = root:Find(tostring(id)):GetComponent(Game.CAnimation)
                local shown = Effects.units[id]
                B.CreatLeft(false, "", tostring(id), "0", 0, 0, 0, 1, 1, 1, 1, 0, "Attack", "",
                    false, occupation, 1, view)
                B.SetGeneralattack({0.4}, shown.attack, shown.debut, shown.death, shown.stun,
                    shown.hit, shown.build, shown.pd0, shown.pd1, shown.hc1, shown.hc2)
                B.SetWpen(shown.reach, "0", shown.shakes, {0}, {1})
                B.SetForwardType(0, 0, 0, "", 0, 0, isLeft, column, row, gameId, id, gameId,
                    1, 1, 1)
                B.SetAbt(0, 1000, 100, 0, 0, 1.5, 0, 1, {0}, {0}, 1000, 0)
                B.Classification()
                view:SetPos(table.unpack(shown.anchors))
            end
        )");
        RunFrames(1);
    }

    void PlayOnAll(const std::string& clip, bool loop) {
        for (const Handle<CAnimation>& view : views) {
            const Handle<SkeletonAnimation> figure = view->MyAnimation;
            // Straight to the skeletons, so that no guard of the player stands in the way.
            for (const Handle<SkeletonAnimation>& body :
                 view->MySkeltons ? view->MySkeltons : CAnimation::Skeletons({figure})) {
                // A view of several bodies lists them in MySkeltons and all of them get the clip;
                // for the others a list of the one figure is made, so the same loop serves both.
                body->GetState()->SetAnimation(0, clip, loop);
            }
        }
    }

    Handle<CKQBattleMgr> stage;
    std::vector<Handle<CAnimation>> views;
    std::vector<std::string> events;
};

// Asks twice for each clip: through the view, which must report a length above zero, and on each
// separate body, since a drone without the clip would not show in the view's own time.
TEST_F(SampleMachines, EveryTemplateHasEveryClipOnEveryBody) {
    OpenTheStage();
    CreateAll();
    for (const Handle<CAnimation>& view : views) {
        SCOPED_TRACE(view->Owner().Name());
        for (const char* clip : kClips) {
            EXPECT_GT(view->GetAniTime(clip), 0) << clip;
        }
        EXPECT_EQ(view->AtkAniName, "gj");
        EXPECT_TRUE(view->myHpUi);
        EXPECT_TRUE(view->footShadow);
        if (view->MySkeltons) {
            for (const Handle<SkeletonAnimation>& body : view->MySkeltons) {
                for (const char* clip : kClips) {
                    EXPECT_TRUE(body->skeletonData->FindAnimation(clip)) << clip;
                }
            }
        }
    }
    ASSERT_EQ(views[3]->MySkeltons.Length(), 3) << "the brute is a hull and two drones";
    EXPECT_EQ(views[3]->MySkeltons.At(2)->GetAnimationName(), "dj")
        << "a drone idles by itself when the brute is not shown as a boss";
    EXPECT_EQ(TakeLog(), "");
}

// Covers the order badges and the boss's own display together: every view is given a place in the
// order, but the brute, once it is the world boss, must show no badge.
TEST_F(SampleMachines, TheViewsWearTheirBadgesAndTheBruteItsBossDisplay) {
    OpenTheStage();
    CreateAll();
    BuildUnits();
    const Handle<CAnimation> brute = views[3];
    // Marked as the boss before SetBossUI, and both before SetOrder, so that the badge is asked
    // for when the view already counts as a boss.
    brute->ThisIsWorldBoss();
    brute->SetBossUI();
    ASSERT_TRUE(brute->myHpUi);
    EXPECT_EQ(brute->myHpUi->Owner().Name(), "RoleUIBoss(Clone)");
    brute->SetPos(0, 0.2, 0, 4, 0, 8.2);
    for (int i = 0; i < 6; ++i) {
        views[i]->SetOrder(i + 1, views[i]->thisisleft, false);
    }
    RunSeconds(0.5);
    SaveScreenshot("machines_badges_boss");
    for (const Handle<CAnimation>& view : views) {
        // The left side is true only for a badge that exists and is visible, so this checks both
        // cases at once: shown for five views, not shown for the brute.
        EXPECT_EQ(view->MyorderObj && view->MyorderObj->IsActiveInHierarchy(), view != brute)
            << view->Owner().Name();
    }
    EXPECT_EQ(views[1]->MyOrder->AtkOrderText->text, "2");
    EXPECT_NE(views[1]->MyorderObj, views[2]->MyorderObj) << "each view has a badge of its own";
    EXPECT_EQ(TakeLog(), "");
}

// Lets all six attack at once and checks what the stage relays. Every machine must report the
// start and a hit; ids 3, 5 and 6, which are templates 103, 202 and 203, must also report a shot.
TEST_F(SampleMachines, AttacksKeyTheirHitsAndShotsAndTheViewsRelayThem) {
    OpenTheStage();
    CreateAll();
    // Drops whatever was relayed while the views were being made, so that only the attacks are
    // searched.
    events.clear();
    for (const Handle<CAnimation>& view : views) {
        view->RealStataAni("gj", false);
    }
    RunSeconds(1.5);
    for (int gameId = 1; gameId <= 6; ++gameId) {
        SCOPED_TRACE(gameId);
        const std::string start = fmt::format("{} gj Start", gameId);
        const std::string hit = fmt::format("{} gj hit", gameId);
        EXPECT_THAT(events, testing::Contains(start));
        EXPECT_THAT(events, testing::Contains(hit));
    }
    for (const char* shooter : {"3 gj fire", "5 gj fire", "6 gj fire"}) {
        EXPECT_THAT(events, testing::Contains(shooter));
    }
}

// Saves one picture of the idle line-up and one for each clip. There is no comparison in code; the
// pictures are there to be looked at.
TEST_F(SampleMachines, EachClipDrawsOnTheStage) {
    OpenTheStage();
    CreateAll();
    BuildUnits();
    PlayOnAll("dj", true);
    RunSeconds(0.5);
    SaveScreenshot("machines_lineup");
    for (const char* clip : kClips) {
        // Looped, because the wait is measured on the first view only and another machine's clip
        // may be shorter.
        PlayOnAll(clip, true);
        // Most clips show their point a little before their middle.
        RunSeconds(views[0]->GetAniTime(clip) * 0.42, kCoarseFrame);
        SaveScreenshot(fmt::format("machines_{}", clip));
    }
}

// Puts five machines into different states at once, then looks twice: after 0.4 seconds, when the
// following effects must show, and after 2.6, when the blast has gone and the charge outline has
// come.
TEST_F(SampleMachines, StunChargeHitRunAndDeathShowTheirEffects) {
    OpenTheStage();
    CreateAll();
    BuildUnits();
    for (const Handle<CAnimation>& view : views) {
        view->Clreat_DZ_Eff(*view->roleData);
        view->RealStataAni("dj", true);
    }
    const Handle<CAnimation> lancer = views[0], warden = views[1], cleric = views[2],
                             mortar = views[4], scout = views[5];
    // While this flag is set, a request for the idle "dj" must end in the stun clip "xy", as the
    // check below shows.
    warden->roleData->m_Vertigo = true;
    warden->RealStataAni("qh", false);
    warden->RealStataAni("dj", true);
    EXPECT_EQ(warden->LastAniName, OptionalText("xy"));
    mortar->InXL(true);
    lancer->RealStataAni("pd-1", true);
    scout->RealStataAni("sj", false);
    cleric->LuaPlayAniName("sw", false, 0);
    RunSeconds(0.4);
    SaveScreenshot("machines_follow_effects");
    for (const Handle<CAnimation>& view : {warden, mortar, lancer, scout}) {
        // Picks the one list of effects that belongs to the state each machine was put in. Exactly
        // one entry is expected, so a doubled effect fails as well as a missing one.
        const CAnimation::Effects& shown = view == warden   ? view->XY_eff
                                           : view == mortar ? view->XL_eff
                                           : view == lancer ? view->PD1_eff
                                                            : view->SJ_eff;
        ASSERT_EQ(shown.Count(), 1) << view->Owner().Name();
        EXPECT_TRUE(shown.At(0)->MyGameObject->IsActiveInHierarchy()) << view->Owner().Name();
    }
    RunSeconds(2.2);
    SaveScreenshot("machines_wreck_and_charge");
    ASSERT_TRUE(cleric->DeadParent);
    ASSERT_EQ(cleric->DeadParent->ChildCount(), 1) << "the blast is gone, the wreck stays";
    EXPECT_EQ(cleric->DeadParent->Child(0)->Name(), "deathvfx_all_2(Clone)");
    ASSERT_TRUE(mortar->xlEff);
    EXPECT_TRUE(mortar->xlEff->IsActiveInHierarchy()) << "the charge outline shows after gj-0";
    EXPECT_EQ(TakeLog(), "");
}

// Takes the attacks one after another, each with its approach, its strike and its way back, so
// that the next one starts with the machines in their places again.
TEST_F(SampleMachines, EachAttackShowsItsEffectsFromTheAttackerToTheTarget) {
    OpenTheStage();
    CreateAll();
    BuildUnits();
    // Attacker and target, by position in kMachines: the cleric repairs the lancer.
    constexpr std::pair<int, int> kAttacks[] = {{0, 3}, {1, 3}, {2, 0}, {3, 0}, {4, 1}, {5, 2}};
    for (const auto& [attacker, target] : kAttacks) {
        const Handle<CAnimation> view = views[attacker];
        SCOPED_TRACE(view->Owner().Name());
        const float run = view->GetFlyTime(view, views[target]);
        // Only a machine that has a way to go and an attack distance above zero runs up to its
        // target first; the others strike from where they stand.
        if (run > 0 && view->roleData->Attackdistance > 0) {
            view->StartBefAtkFly();
            RunSeconds(run, kCoarseFrame);
        }
        view->LuaAtk();
        view->Play_Atk_Effect(views[target]);
        double at = 0;
        // Pictures fall at 0.3, 0.5, 0.8 and 1.4 seconds after the strike. The check below
        // compares `at` with 0.5 exactly, which holds since 0.3 + 0.2 gives 0.5 in doubles; with
        // other steps it might never run.
        for (const double step : {0.3, 0.2, 0.3, 0.6}) {
            RunSeconds(step, kCoarseFrame);
            at += step;
            SaveScreenshot(fmt::format("effects_{}_{:.1f}", view->Owner().Name(), at));
            if (at == 0.5) {
                EXPECT_GT(FindComponentsInScenes<CKQEffectShow>().size(), 0u);
            }
        }
        // The time is asked for before the return starts, and 0.3 seconds are added so that the
        // machine is back before the next attack.
        const float back = view->AtkBackTime();
        view->AtkBack();
        RunSeconds(back + 0.3, kCoarseFrame);
    }
    EXPECT_EQ(TakeLog(), "");
}

}  // namespace
}  // namespace tactics
