#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/camera/part_stroke.h"
#include "battle_stage/stage/battle_manager.h"
#include "frame/ui/ui_manager.h"
#include "platform/scene/scene.h"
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

    /// Presses the menu's battle button as a player would, and waits for the stage.
    void EnterTheStage() {
        ASSERT_TRUE(RunUntil([] {
            const Handle<SceneObject> ui = FindObject("Mgr_UI");
            return ui && static_cast<bool>(ui->GetComponent<CMgrUI>()->GetUIForm("Menu"));
        }));
        RunFrames(2);
        const Handle<SceneObject> button =
            FindObject("Mgr_UI/UI_Root/UI_Scale/Menu(Clone)/Panel/Battle");
        const Handle<CMgrUI> ui = FindObject("Mgr_UI")->GetComponent<CMgrUI>();
        const Vector2 middle = button->GetComponent<RectTransform>()->GetRect().Center();
        Service<Input>().Click(Vector2(
            ui->GetUICamera()->WorldToScreenPoint(button->TransformPoint(Vector3(middle, 0)))));
        ASSERT_TRUE(RunUntil([this] {
            return TakeLog(LogLevel::Information).find("The stage is set") != std::string::npos;
        }));
        stage = CKQBattleMgr::Instance();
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
