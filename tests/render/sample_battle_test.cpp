#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/skills/skill_queue.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/camera/part_stroke.h"
#include "battle_stage/hud/buff_icons.h"
#include "battle_stage/hud/head_up_display.h"
#include "battle_stage/stage/background.h"
#include "battle_stage/stage/battle_manager.h"
#include "battle_stage/turn_strip/turn_strip.h"
#include "frame/ui/ui_manager.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/controls/input_field.h"
#include "presentation/cutscene/show_manager.h"
#include "presentation/effects/effect_instance.h"
#include "presentation/ex/effect_video.h"
#include "presentation/unit_view/unit_view.h"
#include "support/drawn_test.h"
#include "support/stage_scene.h"

namespace tactics {
namespace {

/// The sample's battle stage, reached from the menu through the loading scene, drawn unseen on a
/// small screen, since every frame is drawn by the processor.
class SampleBattle : public GameTest {
protected:
    explicit SampleBattle(int width = 640, int height = 360)
        : GameTest([=](Options& options) {
              WithSample(options);
              WithGl(options, width, height);
              options.scriptPath.clear();
          }) {}

    /// Waits for the menu.
    void OpenTheMenu() {
        ASSERT_TRUE(RunUntil([] {
            const Handle<SceneObject> ui = FindObject("Mgr_UI");
            return ui && static_cast<bool>(ui->GetComponent<CMgrUI>()->GetUIForm("Menu"));
        }));
        RunFrames(2);
    }

    /// Clicks the middle of a UI object as a player would.
    void Press(const std::string& path) {
        const Handle<SceneObject> button = FindObject("Mgr_UI/UI_Root/UI_Scale/" + path);
        ASSERT_TRUE(button) << path;
        const Handle<CMgrUI> ui = FindObject("Mgr_UI")->GetComponent<CMgrUI>();
        const Vector2 middle = button->GetComponent<RectTransform>()->GetRect().Center();
        Service<Input>().Click(Vector2(
            ui->GetUICamera()->WorldToScreenPoint(button->TransformPoint(Vector3(middle, 0)))));
        RunFrames(3);
    }

    void WaitForTheStage(int leftViews = 3) {
        ASSERT_TRUE(RunUntil([this] {
            return TakeLog(LogLevel::Information).find("The stage is set") != std::string::npos;
        }));
        stage = CKQBattleMgr::Instance();
        // The scene's stand-ins give way to the battle's views, three a side unless told.
        ASSERT_TRUE(RunUntil([leftViews] {
            return CKQBattleMgr::LeftRoot->ChildCount() == leftViews &&
                   CKQBattleMgr::RightRoot->ChildCount() == 3;
        }));
    }

    /// Presses the menu's battle button as a player would, and waits for the stage.
    void EnterTheStage() {
        OpenTheMenu();
        Press("Menu(Clone)/Panel/Battle");
        WaitForTheStage();
    }

    /// A target line from the left front unit to the right front one, whose figure stands in for
    /// its unit view.
    void DrawTargetLine() {
        const Handle<SceneObject> figure = CKQBattleMgr::RightRoot->Child(0);
        const Handle<NotedStageView> target = figure->AddComponent<NotedStageView>();
        stage->SetFloorSleLine(true, 6, 1, target, true, Array<bool>(List<bool>{false, false}),
                               Array<int>(List<int>{6, 5}), Array<int>(List<int>{2, 2}),
                               Array<int>(List<int>{1, 2}));
        RunSeconds(0.5);
    }

    /// The unit view of that name on that side.
    static CAnimation& View(bool isLeft, const std::string& name) {
        const Handle<SceneObject> root = isLeft ? CKQBattleMgr::LeftRoot : CKQBattleMgr::RightRoot;
        const Handle<SceneObject> object = root->Find(name);
        if (!object || !object->GetComponent<CAnimation>()) {
            throw Error("there is no view {}", name);
        }
        return *object->GetComponent<CAnimation>();
    }

    /// Runs frames of a twentieth of a second, which the show does not mind, until `condition`
    /// holds; false if it does not within that many seconds of the battle's time.
    bool StepUntil(const std::function<bool()>& condition, double seconds) {
        for (double t = 0; t < seconds; t += 0.05 * Time::Scale()) {
            if (condition()) {
                return true;
            }
            RunFrames(1, 0.05);
        }
        return condition();
    }

    Handle<CKQBattleMgr> stage;
};

TEST_F(SampleBattle, TheStageComesFromItsBundleThroughTheLoadingScreen) {
    EnterTheStage();
    EXPECT_EQ(Service<Scenes>().Active().Name(), "Stage");
    EXPECT_EQ(stage->FloorRoot_Left->ChildCount() + stage->FloorRoot_Right->ChildCount(), 36);
    EXPECT_TRUE(CMgrCamera::Instance().M_PartStroke->IsEnabled());
    DrawTargetLine();
    SaveScreenshot("sample_battle");
    // The selection box of the attacker, and the outline's colour about a figure.
    const Vector2 attacker = Vector2(CMgrCamera::Instance().FightCamera->WorldToScreenPoint(
        stage->LeftUIgrounds.At(GridCellIndex(6, 1))->Owner().Position()));
    EXPECT_GT(Pixel(static_cast<int>(attacker.x), static_cast<int>(attacker.y)).r, 0.5f);
    stage->CelarRoot();
    RunFrames(2);
    EXPECT_EQ(stage->FloorRoot_Left->ChildCount(), 0);
}

TEST_F(SampleBattle, TheStagePlaysAUnitsCutInMovieAsItIsAndMirrored) {
    EnterTheStage();
    const Handle<CEffectVideo> player = CEffectVideo::Instance;
    ASSERT_TRUE(player);
    const Handle<MoviePlayer> movie = player->EXUSMPlayer;
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        player->PlayVideo(New<CEffectData>(), mirrored, nullptr);
        player->New_LoadUsm(101);
        player->New_RealPlayVideo("role", "0", Array<float>(List<float>({0, 2})), {}, "0", "0", "0",
                                  0, 0, false, {}, "0", {}, {});
        ASSERT_TRUE(RunUntil([&] { return movie->GetTexture() != nullptr; }));
        RunSeconds(0.5);
        EXPECT_EQ(movie->Status(), MovieStatus::Playing);
        EXPECT_EQ(player->Mirror->flipHorizontal, mirrored);
        SaveScreenshot(mirrored ? "sample_ex_cutin_mirrored" : "sample_ex_cutin");
        RunSeconds(1.6);
        EXPECT_FALSE(player->EXUSM->IsActiveSelf());
        EXPECT_FALSE(player->Mirror->flipHorizontal);
    }
    EXPECT_THAT(TakeLog(), testing::Not(HasSubstr("role.usm")));
}

TEST_F(SampleBattle, TheBattleScreenShowsEachUnitsDisplayAndTheStrip) {
    EnterTheStage();
    CRoleUI& brute = *View(false, "Brute").myHpUi;
    // The units fly in from above, each from its own side, and land in their cells.
    for (const auto& [isLeft, name] : {std::pair(true, "Lancer"), std::pair(false, "Scout")}) {
        const SceneObject& figure = View(isLeft, name).MyAnimation->Owner();
        ASSERT_TRUE(StepUntil([&] { return figure.LocalPosition().y > 50; }, 5)) << name;
        EXPECT_EQ(figure.LocalPosition().x < 0, isLeft) << name;
    }
    SaveScreenshot("sample_battle_fly_in");
    // The round's banner passes, and the Lancer's first blow lands.
    ASSERT_TRUE(StepUntil([&] { return brute.List_Hp_Up.Count() > 0; }, 12));
    SaveScreenshot("sample_battle_screen");
    EXPECT_EQ(CUIupdate::Instance->TipsRoundText->text, "Round.1");
    EXPECT_TRUE(CUIupdate::Instance->SkillName_Go->IsActiveInHierarchy());
    EXPECT_EQ(CUIupdate::Instance->SkillName_Index->text, "01");
    EXPECT_EQ(CUIupdate::Instance->SkillName_RoleName->text, "Lancer");

    // Once the Lancer is back and the banner gone, every display shows its bar.
    ASSERT_TRUE(StepUntil([] { return !View(true, "Lancer").Have_AtkMove; }, 6));
    RunSeconds(0.5);
    int displays = 0;
    for (const Handle<CRoleUI>& display : FindComponentsInScenes<CRoleUI>()) {
        if (!display->IsActiveAndEnabled()) {
            continue;  // the template
        }
        ++displays;
        const Vector2 bar = Vector2(
            CMgrCamera::Instance().FightCamera->WorldToScreenPoint(display->Hpbar->Position()));
        // The left end of every bar is filled with its side's colour.
        const Color fill = Pixel(static_cast<int>(bar.x) - 10, static_cast<int>(bar.y));
        EXPECT_GT(display->Isleft ? fill.g : fill.r, 0.6f) << display->Hptext->text;
    }
    EXPECT_EQ(displays, 6);
    SaveScreenshot("sample_battle_displays");
}

TEST_F(SampleBattle, ShowsAWholeAttackAndGoesOnAtTwiceTheSpeed) {
    EnterTheStage();
    CAnimation& lancer = View(true, "Lancer");
    CAnimation& brute = View(false, "Brute");
    const SpriteRenderer& sky = *stage->MyCBG->List_BG[0];
    const auto clip = [](CAnimation& view, const char* name) {
        return [&view, name] { return view.CheckAniName() == name; };
    };
    ASSERT_TRUE(StepUntil(clip(lancer, "pd-1"), 12));
    RunSeconds(0.2);
    SaveScreenshot("sample_battle_attack_1_run");
    EXPECT_GT(lancer.Owner().Position().x, lancer.RecoveryPos.x) << "it runs toward its target";

    ASSERT_TRUE(StepUntil(clip(lancer, "gj"), 3));
    RunSeconds(0.25);
    SaveScreenshot("sample_battle_attack_2_swing");
    EXPECT_LT(sky.color.r, 0.9f) << "the background darkens for the swing";

    ASSERT_TRUE(StepUntil([&] { return brute.myHpUi->List_Hp_Up.Count() > 0; }, 3));
    RunSeconds(0.15);
    SaveScreenshot("sample_battle_attack_3_hit_and_number");
    EXPECT_EQ(brute.roleData->m_HP, 898);

    ASSERT_TRUE(StepUntil([&] { return !lancer.Have_AtkMove; }, 6));
    SaveScreenshot("sample_battle_attack_4_back");
    EXPECT_THAT(lancer.Owner().LocalPosition(), IsNear(lancer.RecoveryPos, 0.01f));
    EXPECT_EQ(lancer.CheckAniName(), "dj");

    // At twice the speed the Scout's tracers fly in its turn, the fifth.
    Lua("Game.CKQBattleMgr.SetGameSpeed(2)");
    EXPECT_FLOAT_EQ(Time::Scale(), 2);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(FindObject("ScoutTracer(Clone)")); }, 40));
    RunSeconds(0.05);
    SaveScreenshot("sample_battle_speed_2_tracer");
    const CAnimation& scout = View(false, "Scout");
    EXPECT_THAT(scout.Owner().LocalPosition(), IsNear(scout.RecoveryPos, 0.01f))
        << "a gun shoots from its cell";
}

TEST_F(SampleBattle, TheTeamPanelStoresATeamAndStartsABattle) {
    OpenTheMenu();
    Press("Menu(Clone)/Panel/Teams");
    const std::string panel = "TeamSetup(Clone)/";
    Press(panel + "LeftGrid/Slot6");
    const Handle<SceneObject> editor =
        FindObject("Mgr_UI/UI_Root/UI_Scale/" + panel + "SlotEditor");
    ASSERT_TRUE(editor && editor->IsActiveSelf());
    // A Mortar joins the sample's left team, which the panel starts out with, at the front corner.
    editor->Find("Id")->GetComponent<InputField>()->SetText("202");
    Press(panel + "SlotEditor/Save");
    SaveScreenshot("sample_team_panel");
    Press(panel + "Starts/Save");
    EXPECT_EQ(Service<Settings>().GetText("leftdata"),
              "202_0_0_0_0_6_1_0_0_0_0_0_0_0;101_0_1_0_1_12_1_0_0_0_0_0_0_0;"
              "102_0_1_0_1_18_1_0_0_0_0_0_0_0;103_0_1_0_1_9_1_0_0_0_0_0_0_0;");
    Press(panel + "Starts/Pve");
    WaitForTheStage(4);
    EXPECT_FALSE(FindObject("Mgr_UI/UI_Root/UI_Scale/TeamSetup(Clone)"));
    // The battle is of the panel's teams.
    std::vector<std::string> left;
    for (const auto& [id, unit] : CKQBattleLoop::Instance->AllRole.View()) {
        if (unit->IsLeft) {
            left.push_back(fmt::format("{} {},{}", unit->m_ID, unit->PosX, unit->PosY));
        }
    }
    EXPECT_THAT(left, ElementsAre("202 6,3", "101 6,2", "102 6,1", "103 3,2"));
}

/// The whole sample battle from the menu, which hands two of its attacks to EX sequences and
/// stages the cut-scene after its second round.
class SampleExBattle : public SampleBattle {
protected:
    explicit SampleExBattle(int speed = 1) : speed_(speed) {}

    void SetUp() override {
        OpenTheMenu();
        Lua(fmt::format("require('Battle/Stage').speed = {}", speed_));
        Press("Menu(Clone)/Panel/Battle");
        WaitForTheStage();
        Lua("nexts = 0; Game.CAddSkill.ExNext = function() nexts = nexts + 1 end");
    }
    void TearDown() override { CAddSkill::ExNext = nullptr; }

    /// Steps the battle until the log has said this.
    void AwaitLog(std::string_view line, double seconds) {
        ASSERT_TRUE(StepUntil(
            [&] {
                log += TakeLog(LogLevel::Information);
                return log.find(line) != std::string::npos;
            },
            seconds))
            << "never logged: " << line;
    }

    /// Clicks the middle of a button of the cut-scene's own screen.
    void PressShow(const std::string& name) {
        const Handle<SceneObject> button =
            Cutscene().battleShow_uiRoot->Find("Form[BattleShow]/" + name);
        ASSERT_TRUE(button && button->IsActiveInHierarchy()) << name;
        const Vector2 middle = button->GetComponent<RectTransform>()->GetRect().Center();
        Service<Input>().Click(Vector2(button->TransformPoint(Vector3(middle, 0))));
        RunFrames(3);
    }

    static GorvandelShowManager& Cutscene() { return GorvandelShowManager::Instance(); }

    /// Whether the view shows its unit stunned: the stunned idle, with its sparks out.
    static bool ShowsStunned(CAnimation& view) {
        if (view.CheckAniName() != "xy" || view.XY_eff.Count() == 0) {
            return false;
        }
        for (const Handle<CKQEffectShow>& sparks : view.XY_eff) {
            if (!sparks || !sparks->MyGameObject || !sparks->MyGameObject->IsActiveInHierarchy()) {
                return false;
            }
        }
        return true;
    }

    /// Whether the show goes on to the end of another turn within a minute of battle time.
    bool TheBattleGoesOn() {
        Lua("turned = false; require('Battle/Stage').onTurn = function() turned = true end");
        return StepUntil([&] { return Eval<bool>("turned"); }, 60);
    }

    std::string log;

private:
    int speed_;
};

class SampleExBattleAtTwiceTheSpeed : public SampleExBattle {
protected:
    SampleExBattleAtTwiceTheSpeed() : SampleExBattle(2) {}
};

TEST_F(SampleExBattle, PlaysEachSidesExAndTheCutsceneWithItsPhases) {
    const Handle<CEffectVideo> player = CEffectVideo::Instance;
    ASSERT_TRUE(player);
    const struct {
        const char* name;
        int templateId;
        bool mirrored;
    } cases[] = {{"lancer", 101, false}, {"brute", 201, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AwaitLog(fmt::format("The show plays the EX of {}", c.templateId), 200);
        const CAnimation& attacker =
            View(c.templateId == 101, c.templateId == 101 ? "Lancer" : "Brute");
        const float delay =
            Eval<float>(fmt::format("require('Show/Ex').rows[{}].delay", c.templateId));
        const float length =
            Eval<float>(fmt::format("require('Show/Ex').rows[{}].length", c.templateId));
        const auto shot = [&](const char* phase) {
            SaveScreenshot(fmt::format("sample_battle_ex_{}_{}", c.name, phase));
        };
        RunSeconds(delay - 0.5);
        shot("1_camera_opening");
        EXPECT_TRUE(CMgrCamera::Instance().ExAnimationCamera->Owner().IsActiveSelf());

        RunSeconds(1);
        shot("2_movie");
        EXPECT_TRUE(player->EXUSM->IsActiveSelf());
        EXPECT_EQ(player->Mirror->flipHorizontal, c.mirrored);

        RunSeconds(1.7);
        shot("3_effect_and_target");
        ASSERT_TRUE(CKQBattleMgr::Instance()->Q3dEffHitPos);
        EXPECT_EQ(CKQBattleMgr::Instance()->Q3dEffHitPos->ChildCount(), 1) << "the grabbed target";

        RunSeconds(length - 2.2 + 0.1);
        RunFrames(10);
        shot("4_restored");
        EXPECT_FALSE(player->Mirror->flipHorizontal);
        EXPECT_FALSE(CMgrCamera::Instance().ExAnimationCamera->Owner().IsActiveSelf());
        EXPECT_TRUE(attacker.MyAnimation->Owner().IsActiveSelf());
        EXPECT_FLOAT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(Eval<int>("nexts"), 2);

    // The Mortar's blast on the tenth turn stuns the Lancer and the Warden about it.
    CAnimation& lancer = View(true, "Lancer");
    ASSERT_TRUE(StepUntil([&] { return lancer.roleData->m_Vertigo; }, 60));
    RunSeconds(0.3);
    SaveScreenshot("sample_battle_stun_1_struck");
    for (CAnimation* view : {&lancer, &View(true, "Warden")}) {
        SCOPED_TRACE(view->Owner().Name());
        EXPECT_TRUE(ShowsStunned(*view));
        bool iconShown = false;
        for (const Ref<UI_IconShow>& icon : view->myHpUi->Bufftexts) {
            iconShown |=
                icon->IconName == "8" && icon->Text && icon->Text->Owner().IsActiveInHierarchy();
        }
        EXPECT_TRUE(iconShown) << "the stun's icon rises over the display";
    }

    AwaitLog("The show plays the cut-scene", 200);
    RunSeconds(0.6);
    SaveScreenshot("sample_battle_cutscene_1_portrait");
    EXPECT_TRUE(Cutscene().lhPos->IsActiveInHierarchy());
    RunSeconds(1.4);
    SaveScreenshot("sample_battle_cutscene_2_strike");
    EXPECT_TRUE(Cutscene().battleShow_uiRoot->IsActiveSelf());
    EXPECT_EQ(Cutscene().enemy_TextHp->text, "700 / 1000");
    // The skip button asks first; "no" lets the show go on.
    PressShow("Button");
    SaveScreenshot("sample_battle_cutscene_3_skip_box");
    PressShow("SkipBox/btnLeft");
    RunSeconds(0.8);
    SaveScreenshot("sample_battle_cutscene_4_hit");
    RunSeconds(0.6);
    SaveScreenshot("sample_battle_cutscene_5_damage");
    // Two hits of 200: the Brute lives on, as it does in the battle.
    EXPECT_EQ(Cutscene().enemy_TextHp->text, "300 / 1000");
    EXPECT_FALSE(Cutscene().enemy_dead1s->IsActiveInHierarchy());
    ASSERT_TRUE(
        StepUntil([&] { return Eval<int>("require('Battle/Show').shown.cutscenes") == 1; }, 10));
    RunFrames(3);
    SaveScreenshot("sample_battle_cutscene_6_back");
    EXPECT_FALSE(Cutscene().battleShow_uiRoot);
    EXPECT_TRUE(stage->Owner().IsActiveInHierarchy());

    // The next round's first turn is the Lancer's, which it loses where it stands.
    ASSERT_TRUE(StepUntil(
        [&] { return CKQBattleLoop::Instance->m_SleCBattleRoleData == lancer.roleData; }, 10));
    RunSeconds(0.4);
    SaveScreenshot("sample_battle_stun_2_turn_lost");
    EXPECT_EQ(CKQBattleLoop::Instance->AtkIndex, 13);
    EXPECT_TRUE(ShowsStunned(lancer));
    // Every display shows what the rules hold, what the EX attacks did while hidden included.
    for (const Handle<CAnimation>& view : FindComponentsInScenes<CAnimation>()) {
        if (view->roleData && !view->roleData->Remove) {
            EXPECT_EQ(view->myHpUi->Hptext->text, std::to_string(view->roleData->m_HP))
                << view->Owner().Name();
        }
    }
    EXPECT_TRUE(TheBattleGoesOn());
    EXPECT_THAT(lancer.Owner().LocalPosition(), IsNear(lancer.RecoveryPos, 0.01f));
    EXPECT_EQ(lancer.roleData->m_HP, 323);
    EXPECT_FALSE(lancer.roleData->m_Vertigo) << "the stun passes with the turn it took";
    EXPECT_EQ(lancer.CheckAniName(), "dj");
    for (const Handle<CKQEffectShow>& sparks : lancer.XY_eff) {
        EXPECT_FALSE(sparks->MyGameObject->IsActiveSelf());
    }
    EXPECT_EQ(Eval<int>("nexts"), 2);
    EXPECT_EQ(Eval<int>("require('Battle/Show').shown.cutscenes"), 1);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(SampleExBattleAtTwiceTheSpeed, TheCutscenesSkipButtonEndsItAndTheBattleGoesOn) {
    AwaitLog("The show plays the cut-scene", 300);
    RunSeconds(2.7f / 2);  // the show runs at the battle's speed of 2
    PressShow("Button");
    PressShow("SkipBox/btnRight");
    SaveScreenshot("sample_battle_cutscene_7_skipped");
    EXPECT_EQ(Eval<int>("require('Battle/Show').shown.cutscenes"), 1);
    EXPECT_FALSE(Cutscene().battleShow_uiRoot);
    EXPECT_TRUE(stage->Owner().IsActiveInHierarchy());
    EXPECT_TRUE(TheBattleGoesOn());
    EXPECT_EQ(Eval<int>("require('Battle/Show').shown.cutscenes"), 1) << "its end, once";
}

class WideSampleBattle : public SampleBattle {
protected:
    WideSampleBattle() : SampleBattle(1170, 540) {}
};

TEST_F(WideSampleBattle, FitsAWidePhoneScreen) {
    EnterTheStage();
    DrawTargetLine();
    SaveScreenshot("sample_battle_wide");
    EXPECT_THAT(CMgrCamera::Instance().GetCameraNomalPos(), IsNear(Vector3(0, 0, -300)));
}

}  // namespace
}  // namespace tactics
