#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/camera/part_stroke.h"
#include "battle_stage/hud/head_up_display.h"
#include "battle_stage/stage/battle_manager.h"
#include "battle_stage/turn_strip/turn_strip.h"
#include "frame/ui/ui_manager.h"
#include "platform/device/settings.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/input_field.h"
#include "presentation/ex/effect_video.h"
#include "support/drawn_test.h"
#include "support/stage_scene.h"

namespace tactics {
namespace {

/// The sample's battle stage, reached from the menu through the loading scene, drawn unseen.
class SampleBattle : public GameTest {
protected:
    explicit SampleBattle(int width = 1280, int height = 720)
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

    void WaitForTheStage() {
        ASSERT_TRUE(RunUntil([this] {
            return TakeLog(LogLevel::Information).find("The stage is set") != std::string::npos;
        }));
        stage = CKQBattleMgr::Instance();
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

    Handle<CKQBattleMgr> stage;
};

TEST_F(SampleBattle, TheStageComesFromItsBundleThroughTheLoadingScreen) {
    EnterTheStage();
    EXPECT_EQ(Service<Scenes>().Active().Name(), "Stage");
    EXPECT_EQ(stage->FloorRoot_Left->ChildCount() + stage->FloorRoot_Right->ChildCount(), 36);
    EXPECT_TRUE(CMgrCamera::Instance().M_PartStroke->IsEnabled());
    DrawTargetLine();
    SaveScreenshot("sample_battle_1280x720");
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
    const std::vector<Handle<CRoleUI>> displays = FindComponentsInScenes<CRoleUI>();
    EXPECT_EQ(displays.size(), 8u);
    ASSERT_TRUE(CUIupdate::Instance);
    RunSeconds(3.1);  // the round's banner, then a hit, a heal and two buffs
    SaveScreenshot("sample_battle_screen_1280x720");
    EXPECT_EQ(CUIupdate::Instance->TipsRoundText->text, "Round.1");
    int numbers = 0, buffs = 0;
    for (const Handle<CRoleUI>& display : displays) {
        numbers += display->List_Hp_Up.Count();
        buffs += display->Bufftexts.Count();
        const Vector2 bar = Vector2(
            CMgrCamera::Instance().FightCamera->WorldToScreenPoint(display->Hpbar->Position()));
        // The left end of every bar is filled with its side's colour.
        const Color fill = Pixel(static_cast<int>(bar.x) - 20, static_cast<int>(bar.y));
        EXPECT_GT(display->Isleft ? fill.g : fill.r, 0.6f) << display->Hptext->text;
    }
    EXPECT_EQ(numbers, 3);
    EXPECT_EQ(buffs, 2);

    // The skill's banner comes once its drawing has faded in.
    RunSeconds(0.4);
    EXPECT_TRUE(CUIupdate::Instance->SkillName_Go->IsActiveInHierarchy());
    EXPECT_EQ(CUIupdate::Instance->SkillName_Index->text, "01");
    SaveScreenshot("sample_battle_banner_1280x720");
}

TEST_F(SampleBattle, TheTeamPanelStoresATeamAndStartsABattle) {
    OpenTheMenu();
    Press("Menu(Clone)/Panel/Teams");
    const std::string panel = "TeamSetup(Clone)/";
    Press(panel + "LeftGrid/Slot6");
    const Handle<SceneObject> editor =
        FindObject("Mgr_UI/UI_Root/UI_Scale/" + panel + "SlotEditor");
    ASSERT_TRUE(editor && editor->IsActiveSelf());
    editor->Find("Id")->GetComponent<InputField>()->SetText("1001");
    Press(panel + "SlotEditor/Save");
    SaveScreenshot("sample_team_panel_1280x720");
    Press(panel + "Starts/Save");
    EXPECT_EQ(Service<Settings>().GetText("leftdata"), "1001_0_0_0_0_6_1_0_0_0_0_0_0_0;");
    Press(panel + "Starts/Pve");
    WaitForTheStage();
    EXPECT_FALSE(FindObject("Mgr_UI/UI_Root/UI_Scale/TeamSetup(Clone)"));
}

class WideSampleBattle : public SampleBattle {
protected:
    WideSampleBattle() : SampleBattle(2340, 1080) {}
};

TEST_F(WideSampleBattle, FitsAWidePhoneScreen) {
    EnterTheStage();
    DrawTargetLine();
    SaveScreenshot("sample_battle_2340x1080");
    EXPECT_THAT(CMgrCamera::Instance().GetCameraNomalPos(), IsNear(Vector3(0, 0, -300)));
}

}  // namespace
}  // namespace tactics
