#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/skills/skill_queue.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/globe/ui_bridge.h"
#include "battle_stage/turn_strip/turn_strip.h"
#include "frame/sound/sound_manager.h"
#include "frame/ui/form.h"
#include "frame/ui/ui_manager.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "presentation/cutscene/show_manager.h"
#include "presentation/ex/effect_video.h"
#include "servers/servers.h"
#include "support/drawn_test.h"
#include "support/project_paths.h"

namespace tactics {
namespace {

/// The sample as `./run` plays it on a new machine, drawn unseen and walked by injected taps, on a
/// small screen at 25 frames a second: the road is long, and every frame is drawn.
class SampleRoad : public GameTest {
protected:
    explicit SampleRoad(const std::function<void(Options&)>& withContent = &WithSampleServers)
        : GameTest([&](Options& options) {
              withContent(options);
              WithGl(options, 640, 360);
              options.scriptPath.clear();
          }) {}

    static CMgrUI& Manager() { return *FindObject("Mgr_UI")->GetComponent<CMgrUI>(); }
    /// Below the UI root, or over a battle scene on a screen of its own.
    static Handle<SceneObject> Form(const std::string& name) {
        const Handle<SceneObject> own = FindObject("/" + name + "(Clone)");
        return own || !FindObject("Mgr_UI") ? own : Manager().GetUIForm(name);
    }
    static std::string Shown(const std::string& form, const std::string& name) {
        return Form(form)->GetComponent<UIForm>()->GetCacheGo(name)->GetComponent<Text>()->text;
    }

    /// Taps the middle of a child of a form as a player would.
    void Press(const std::string& form, const std::string& path) {
        // A screen of its own has its world in screen pixels.
        const bool isOwnScreen = static_cast<bool>(FindObject("/" + form + "(Clone)"));
        Press(Form(form)->Find(path), isOwnScreen);
    }
    void Press(const Handle<SceneObject>& button, bool isOwnScreen = false) {
        ASSERT_TRUE(button && button->IsActiveInHierarchy()) << (button ? button->Name() : "none");
        const Vector2 middle = button->GetComponent<RectTransform>()->GetRect().Center();
        const Vector3 world = button->TransformPoint(Vector3(middle, 0));
        input.Click(
            Vector2(isOwnScreen ? world : Manager().GetUICamera()->WorldToScreenPoint(world)));
        RunFrames(3);
    }

    /// Runs until the log has said this, keeping what it said.
    void AwaitLog(std::string_view line) {
        const auto said = [&] {
            log += TakeLog(LogLevel::Information);
            return log.find(line) != std::string::npos;
        };
        ASSERT_TRUE(RunUntil(said, kPatience, kFrame)) << "never logged: " << line << "\n" << log;
    }

    void AwaitForm(const std::string& name) {
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Form(name)); }, kPatience, kFrame))
            << name;
    }

    /// From the menu: the globe and a pick, a battle at speed 2 with its EX attacks and cut-scene,
    /// its result, and back to the menu. The first round's screenshots are the road's own.
    void PlayGlobeBattleAndResult(int round) {
        const auto shot = [&](const std::string& name) {
            SaveScreenshot(round == 1 ? "road_" + name : fmt::format("road_r{}_{}", round, name));
        };
        log.clear();
        Press("Menu", "Panel/Globe");
        AwaitLog("The globe is set");
        AwaitForm("GlobeBar");
        RunSeconds(1.5);  // the globe's first turn
        // The corner mark where lines to a pick start stands alone until there is a pick.
        const Handle<SceneObject> lineStart = FindObject("GlobeUI")->Find("Start");
        EXPECT_FALSE(lineStart->IsActiveSelf());
        const Handle<SceneObject> marker =
            CKQUIMgr::GetSunUseName(FindObject("TerrestrialGlobeRot"), "2");
        ASSERT_TRUE(marker);
        input.Click(Vector2(CKQUIMgr::GlobeCamera->WorldToScreenPoint(marker->Position())));
        RunSeconds(1);
        EXPECT_THAT(FindObject("Picked")->GetComponent<Text>()->text, HasSubstr("Chapter 2"));
        EXPECT_TRUE(lineStart->IsActiveSelf());
        shot("3_globe");

        // The battle's EX attacks call the scripts back once each, when their scene comes back.
        Lua("exNexts = 0; Game.CAddSkill.ExNext = function() exNexts = exNexts + 1 end");
        const float music = CMgrAudio::Volume(AudioInfo::AudioType::BGM);
        Press("GlobeBar", "Fight");
        AwaitLog("The stage is set");
        EXPECT_EQ(Service<Scenes>().Active().Name(), "Stage");
        EXPECT_FALSE(Form("GlobeBar"));
        // Until the first round's order fills it, the strip shows no slot.
        const Handle<CUIupdate> strip = CUIupdate::Instance;
        ASSERT_TRUE(strip);
        EXPECT_THAT(ShownSlots(), IsEmpty());
        RunSeconds(3.2, kFrame);
        shot("4_battle");
        EXPECT_TRUE(RunUntil([] { return ShownSlots().size() == 8; }, kPatience, kFrame))
            << "the first round's order fills the strip";
        // The player's faster pace, which the battle gives back at its end.
        Press("BattleScreen", "Speed");
        AwaitLog("The battle runs at speed 2");
        EXPECT_FLOAT_EQ(Time::Scale(), 2);
        if (round == 1) {
            // An attack's shakes move the virtual camera that the fight camera follows.
            const Handle<SceneObject> virtualCamera = CMgrCamera::Instance().fromCamera;
            ASSERT_TRUE(virtualCamera);
            const Quaternion rest = virtualCamera->LocalRotation();
            // cos(0.25°): the two rotations are more than half a degree apart.
            const float turned = std::cos(glm::radians(0.25f));
            EXPECT_TRUE(RunUntil(
                [&] { return std::abs(glm::dot(virtualCamera->LocalRotation(), rest)) < turned; },
                kPatience, kFrame));
        }

        // The whole battle is shown, with an EX attack from each side and the cut-scene.
        AwaitLog("The show plays the EX of 101");
        AwaitLog("The show plays the EX of 201");
        AwaitLog("The show plays the cut-scene");
        GorvandelShowManager& cutscene = GorvandelShowManager::Instance();
        ASSERT_TRUE(RunUntil([&] { return cutscene.HasInit; }, kPatience, kFrame));
        EXPECT_FALSE(strip->Owner().IsActiveInHierarchy()) << "the battle is hidden";
        // The strike's two hits take 200 each off the Brute, which lives on.
        ASSERT_TRUE(RunUntil([&] { return cutscene.enemy_TextHp->text == "300 / 1000"; }, kPatience,
                             kFrame));
        shot("5_cutscene");
        RunSeconds(0.8, kFrame);  // past the damage event
        EXPECT_FALSE(cutscene.enemy_dead1s->IsActiveInHierarchy()) << "no defeat label";
        AwaitForm("Result");
        AwaitLog("The result has played Show");
        shot("6_result");
        EXPECT_EQ(Eval<std::string>("table.concat(require('Battle/Show').shown.ex, ' ')"),
                  "101 201");
        EXPECT_EQ(Eval<int>("exNexts"), 2);
        EXPECT_EQ(Eval<int>("require('Battle/Show').shown.cutscenes"), 1) << "its end, once";
        EXPECT_FLOAT_EQ(Time::Scale(), 1);
        EXPECT_FLOAT_EQ(CMgrAudio::Volume(AudioInfo::AudioType::BGM), music);
        EXPECT_FALSE(CEffectVideo::Instance && CEffectVideo::Instance->Mirror &&
                     CEffectVideo::Instance->Mirror->flipHorizontal);
        EXPECT_TRUE(Form("Result")->IsActiveInHierarchy()) << "the UI is shown";
        CAddSkill::ExNext = nullptr;
        EXPECT_EQ(Shown("Result", "Outcome"), "失败 Defeat");
        EXPECT_EQ(Shown("Result", "Winner"), "右方获胜 The right side wins");
        // The strip shows the living alone.
        EXPECT_THAT(ShownSlots(), Not(IsEmpty()));
        for (const Handle<CUIupdate_HeadIcon>& slot : ShownSlots()) {
            EXPECT_FALSE(CKQBattleLoop::Instance->AllRole[slot->GameId]->Remove) << slot->GameId;
        }
        // The result is drawn over the stage: its panel hides the middle of the field.
        EXPECT_THAT(Pixel(190, 245), LooksLike("#2D3B52"));
        Press("Result", "Panel/Back");
        AwaitLog("The menu is back");
        EXPECT_FALSE(Form("Result"));
        log.clear();
        AwaitLog("The menu has played Show");
        RunFrames(2);
        shot("7_menu");
        EXPECT_EQ(Service<Scenes>().Active().Name(), "Home");
        EXPECT_THAT(Pixel(320, 185), LooksLike("#3F7F5F")) << "the start button";
    }

    /// The turn strip's slots that show a unit.
    static std::vector<Handle<CUIupdate_HeadIcon>> ShownSlots() {
        std::vector<Handle<CUIupdate_HeadIcon>> shown;
        for (const Handle<CUIupdate_HeadIcon>& slot :
             CUIupdate::Instance->List_CUIupdate_HeadIcon) {
            if (slot->Owner().IsActiveSelf()) {
                shown.push_back(slot);
            }
        }
        return shown;
    }

    /// Real seconds for a step of the road, on a busy machine and under the sanitizers.
    static constexpr double kPatience = 240;
    static constexpr double kFrame = 0.04;

    Input& input = Service<Input>();
    std::string log;
};

TEST_F(SampleRoad, UpdateLoginGlobeBattleResultMenuGallery) {
    AwaitForm("Update");
    const Handle<Image> fill =
        Form("Update")->GetComponent<UIForm>()->GetCacheGo("Fill")->GetComponent<Image>();
    // The first package comes from the content server with the bar on its way.
    ASSERT_TRUE(
        RunUntil([&] { return fill->fillAmount > 0.55f && fill->fillAmount < 0.75f; }, kPatience));
    RunFrames(1);
    SaveScreenshot("road_1_update");
    EXPECT_EQ(Shown("Update", "Step"), "解压 Unpacking");
    EXPECT_EQ(Shown("Update", "Percent"),
              fmt::format("{}%", static_cast<int>(fill->fillAmount * 100)));
    AwaitLog("Logged in: 欢迎, guest");
    EXPECT_EQ(fill->fillAmount, 1);
    RunFrames(2);
    SaveScreenshot("road_2_login");
    EXPECT_EQ(Shown("Update", "Step"), "欢迎, guest");

    AwaitLog("The menu has played Show");
    EXPECT_FALSE(Form("Update"));
    EXPECT_EQ(Shown("Menu", "Status"), "欢迎, guest");
    EXPECT_EQ(Eval<int>("Game.CMgrAudio.Instance:CheckStatus(1, 'Normal')"), 2) << "music plays";
    // The player's road, twice in one run: what the first battle leaves must not spoil the second.
    for (int round = 1; round <= 2 && !HasFatalFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        PlayGlobeBattleAndResult(round);
    }

    Press("Menu", "Panel/Widgets");
    AwaitForm("Gallery");
    RunSeconds(2.5);
    SaveScreenshot("road_7_gallery");
    EXPECT_EQ(Form("Gallery")->Find("BarCount")->GetComponent<Text>()->text, "20");
    Press("Gallery", "Back");
    EXPECT_FALSE(Form("Gallery"));
    Press("Menu", "Panel/Quit");
    EXPECT_EQ(Service<Device>().exitStatus, 0);
}

TEST_F(SampleRoad, TheTeamsPanelGoesBackCancelsItsEditorAndPlaysItsTeams) {
    AwaitLog("The menu has played Show");
    // A left team stored before, of the Cleric and the Warden in the middle row; the right one is
    // the sample's, which the panel starts out with.
    const std::string left = "103_0_1_0_1_9_1_0_0_0_0_0_0_0;102_0_1_0_1_11_1_0_0_0_0_0_0_0;";
    Lua(fmt::format("Engine.Settings.SetString('leftdata', '{}')", left));
    Press("Menu", "Panel/Teams");
    AwaitLog("The teams panel is open");
    const Handle<SceneObject> panel = FindObject("TeamSetup(Clone)");
    ASSERT_TRUE(panel);
    const Handle<SceneObject> editor = panel->Find("SlotEditor");
    EXPECT_EQ(panel->Find("LeftGrid/Slot9/Id/Text")->GetComponent<Text>()->text, "103");
    EXPECT_EQ(panel->Find("RightGrid/Slot12/Id/Text")->GetComponent<Text>()->text, "201");
    RunFrames(2);
    SaveScreenshot("road_teams_1_panel");

    // The slot editor's cancel keeps the slot as it was.
    Press(panel->Find("LeftGrid/Slot9"));
    EXPECT_TRUE(editor->IsActiveSelf());
    SaveScreenshot("road_teams_2_editor");
    Press(editor->Find("Cancel"));
    EXPECT_FALSE(editor->IsActiveSelf());
    EXPECT_EQ(panel->Find("LeftGrid/Slot9/Id/Text")->GetComponent<Text>()->text, "103");
    // Back leads to the menu.
    Press(panel->Find("Back"));
    AwaitLog("The teams panel is closed");
    EXPECT_FALSE(FindObject("TeamSetup(Clone)"));
    EXPECT_TRUE(Form("Menu")->IsActiveInHierarchy());

    Press("Menu", "Panel/Teams");
    log.clear();
    AwaitLog("The teams panel is open");
    Press(FindObject("TeamSetup(Clone)")->Find("Starts/Pvp"));
    AwaitLog("The stage is set");
    EXPECT_THAT(log, HasSubstr("A PvP battle of " + left + " against 201_"));
    RunSeconds(3.2, kFrame);
    SaveScreenshot("road_teams_3_battle");
    // The left side is the stored team, where the panel showed it; the right is the sample's.
    std::vector<std::string> units;
    for (const auto& [id, unit] : CKQBattleLoop::Instance->AllRole.View()) {
        units.push_back(fmt::format("{} {} {},{}", unit->IsLeft ? "left" : "right", unit->m_ID,
                                    unit->PosX, unit->PosY));
    }
    EXPECT_THAT(units, ElementsAre("left 103 3,2", "left 102 5,2", "right 201 6,2", "right 202 2,2",
                                   "right 203 5,3"));
}

class SampleRoadOffline : public SampleRoad {
protected:
    SampleRoadOffline()
        : SampleRoad([](Options& options) {
              WithSample(options);
              // The same package, but naming servers that have gone.
              SampleServers(BuildPath("sample/server"))
                  .MakePackage(BuildPath("sample/app"), options.packagePath);
          }) {}
};

TEST_F(SampleRoadOffline, AFailedUpdateSaysWhyAndOffersToTryAgain) {
    AwaitLog("The update failed");
    RunFrames(2);
    SaveScreenshot("road_update_failed");
    EXPECT_THAT(Shown("Update", "Step"), HasSubstr("cannot be downloaded"));
    const Handle<SceneObject> retry = Form("Update")->GetComponent<UIForm>()->GetCacheGo("Retry");
    EXPECT_TRUE(retry->IsActiveInHierarchy());
    log.clear();
    Press("Update", "Panel/Retry");
    EXPECT_FALSE(retry->IsActiveInHierarchy());
    AwaitLog("The update failed");
    EXPECT_FALSE(Form("Menu"));
}

}  // namespace
}  // namespace tactics
