#include <filesystem>

#include "battle_stage/camera/camera_manager.h"
#include "platform/core/file.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "presentation/cutscene/show_drivers.h"
#include "presentation/cutscene/show_manager.h"
#include "support/drawn_test.h"
#include "support/project_paths.h"
#include "support/stage_scene.h"

namespace tactics {
namespace {

/// The sample's cut-scene content, as the sample is packed, over a test battle stage, drawn. The
/// scripts have the sample's module "Show/Cutscene" and count its callbacks.
class SampleCutscene : public DrawnTest {
protected:
    SampleCutscene() : DrawnTest(640, 360) {
        const std::string built = BuildPath("sample/content/");
        for (const char* folder : {"ABOriginal/Battle/Scene", "ABOriginal/Battle/Role",
                                   "ABOriginal/Battle/Art", "ABOriginal/Altas/Dynamic"}) {
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(built + folder)) {
                if (entry.is_regular_file()) {
                    const std::string path = entry.path().string();
                    AddContent(path.substr(built.size()), ReadFile(path));
                }
            }
        }
        // The battle's own scene, which the cut-scene hides while it plays.
        const Ref<Scene> battle = New<Scene>("Scenes/Battle.scene", false);
        Service<Scenes>().Bring(battle, false);
        Service<Scenes>().SetActive(*battle);
        MakeStageScene(*this);
        CMgrCamera::Instance().FightCamera->Owner().SetPosition({0, 0, -300});
        // What the battle's own scene holds besides the stage, which the fight camera keeps.
        ground = SceneObject::Create("Ground");
        // The UI manager's event system, which lives across scenes.
        const Handle<SceneObject> events = SceneObject::Create("EventSystem");
        events->AddComponent<EventSystem>();
        events->KeepAcrossScenes();
        Lua(
            fmt::format("package.path = package.path .. ';{}' Cutscene = require 'Show/Cutscene' "
                        "finished, skipped = 0, 0 "
                        "EID = {{OnSkipCutsceneEvent = 7}} Event = {{Go = function() end}}",
                        SourcePath("sample/content/ABOriginal/Lua/?.lua")));
    }

    GorvandelShowManager& Manager() { return GorvandelShowManager::Instance(); }

    void Play() {
        Lua("Cutscene.Play(function() finished = finished + 1 end, "
            "function() skipped = skipped + 1 end, 'Battle')");
    }

    /// Clicks the middle of a button of the cut-scene's UI as a player would.
    void Press(const Handle<SceneObject>& button) {
        ASSERT_TRUE(button && button->IsActiveInHierarchy());
        const Vector2 middle = button->GetComponent<RectTransform>()->GetRect().Center();
        Service<Input>().Click(Vector2(button->TransformPoint(Vector3(middle, 0))));
        RunFrames(3);
    }

    Handle<SceneObject> Ui(const std::string& name) {
        return Manager().battleShow_uiRoot->Find("Form[BattleShow]/" + name);
    }

    Handle<SceneObject> ground;

    static float Width(const Handle<Image>& image) {
        return image->Owner().GetComponent<RectTransform>()->SizeDelta().x;
    }
};

TEST_F(SampleCutscene, ItPlaysItsPhasesDrainsTheBarAtEachHitAndGivesTheStageBack) {
    Play();
    EXPECT_FALSE(ground->IsActiveSelf());  // the battle's scene makes way
    RunSeconds(0.6);
    SaveScreenshot("sample_cutscene_1_portrait");
    EXPECT_TRUE(Manager().lhPos->IsActiveInHierarchy());
    EXPECT_FALSE(Manager().battleShow_uiRoot->IsActiveSelf());

    RunSeconds(1.4);  // the portrait has gone; the machine strikes
    SaveScreenshot("sample_cutscene_2_strike");
    EXPECT_FALSE(Manager().lhPos->IsActiveSelf());
    EXPECT_TRUE(Manager().battleShow_uiRoot->IsActiveSelf());
    EXPECT_EQ(Manager().enemy_TextHp->text, "700 / 1000");
    EXPECT_EQ(Manager().own_TextHp->text, "900 / 900");

    RunSeconds(0.95);  // into the attack: the first hit, its bar draining
    SaveScreenshot("sample_cutscene_3_hit");
    EXPECT_EQ(Manager().enemy_TextHp->text, "500 / 1000");
    EXPECT_NEAR(Width(Manager().own_ReduceHp), 57, 1);  // 200 of 1000, of 286

    RunSeconds(0.65);  // the second hit and the damage: the defender lives on
    SaveScreenshot("sample_cutscene_4_damage");
    EXPECT_EQ(Manager().enemy_TextHp->text, "300 / 1000");
    EXPECT_FALSE(Manager().enemy_dead1s->IsActiveSelf());

    ASSERT_TRUE(RunUntil([&] { return Eval<int>("finished") > 0; }, 10));
    RunFrames(2);
    SaveScreenshot("sample_cutscene_5_end");
    EXPECT_EQ(Eval<int>("finished"), 1);
    EXPECT_EQ(Eval<int>("skipped"), 0);
    EXPECT_TRUE(ground->IsActiveSelf());
    EXPECT_FALSE(Manager().battleShow_uiRoot);
    EXPECT_FALSE(Manager()._scene);  // released by the module
    EXPECT_FALSE(Manager().HasInit);
    RunSeconds(1);
    EXPECT_EQ(Eval<int>("finished"), 1);
    TakeLog();
}

TEST_F(SampleCutscene, AShowThatCannotBeBuiltGivesTheStageAndTheMenusBack) {
    const Handle<SceneObject> menus =
        SceneObject::Create("UI_Root", *SceneObject::Create("Mgr_UI"));
    Lua("Cutscene.fields.defCamera = 'cs_cam_none'");
    Play();
    EXPECT_EQ(Eval<int>("finished"), 1);
    EXPECT_TRUE(ground->IsActiveSelf());
    EXPECT_TRUE(menus->IsActiveSelf());
    EXPECT_FALSE(Manager().battleShow_uiRoot);
    EXPECT_FALSE(Manager().atk_camera);
    RunSeconds(1);
    EXPECT_EQ(Eval<int>("finished"), 1);
    EXPECT_FALSE(Manager().HasInit);

    Lua("Cutscene.fields.defCamera = 'cs_cam_def'");
    Play();
    RunSeconds(0.1);
    EXPECT_TRUE(Manager().HasInit) << "the next show loads and plays";
    EXPECT_FALSE(menus->IsActiveSelf());
    Manager().SkipCutscene();
    EXPECT_EQ(Eval<int>("finished"), 2);
    EXPECT_TRUE(menus->IsActiveSelf());
    TakeLog();
}

TEST_F(SampleCutscene, ItsSkipButtonAsksAndEndsTheShowOnce) {
    for (int round = 0; round < 2; ++round) {  // the second from templates loaded again
        SCOPED_TRACE(round);
        Play();
        RunSeconds(2.7);
        Press(Ui("Button"));
        SaveScreenshot("sample_cutscene_6_skip_box");
        ASSERT_TRUE(Ui("SkipBox")->IsActiveSelf());
        Press(Ui("SkipBox/btnLeft"));  // no: the show goes on
        EXPECT_FALSE(Ui("SkipBox")->IsActiveSelf());
        EXPECT_TRUE(Manager().HasInit);
        Press(Ui("Button"));
        Press(Ui("SkipBox/btnRight"));
        SaveScreenshot("sample_cutscene_7_skipped");
        EXPECT_EQ(Eval<int>("skipped"), round + 1);
        EXPECT_EQ(Eval<int>("finished"), round + 1);
        EXPECT_TRUE(ground->IsActiveSelf());
        EXPECT_FALSE(Manager().battleShow_uiRoot);
        RunSeconds(3);  // the machine's animation ends by itself later; nobody is called again
        EXPECT_EQ(Eval<int>("finished"), round + 1);
    }
    TakeLog();
}

}  // namespace
}  // namespace tactics
