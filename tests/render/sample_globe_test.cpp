/*
 * Starts the sample in its menu, clicks through to the chapter globe and taps markers where the
 * globe's camera shows them. EnterTheGlobe has to come first in each test, since the markers, the
 * camera and the "Picked" text are looked up in the scene that it opens. Clicks go through the
 * input service at projected screen points, so the projection and the hit test are exercised
 * together. A second fixture repeats the path on a wide screen.
 */
#include "battle_stage/globe/ui_bridge.h"
#include "frame/ui/ui_manager.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/text/text.h"
#include "support/drawn_test.h"

namespace tactics {
namespace {

/// The sample's chapter globe, reached from the menu, drawn unseen.
class SampleGlobe : public GameTest {
protected:
    // The base class calls this lambda while it is being built, before this class has members, so
    // the size comes in as copied parameters.
    explicit SampleGlobe(int width = 640, int height = 360)
        : GameTest([=](Options& options) {
              WithSample(options);
              WithGl(options, width, height);
              options.scriptPath.clear();
          }) {}

    void EnterTheGlobe() {
        // The menu opens some frames after the start, so wait for its form before looking for the
        // button. Mgr_UI itself may not exist yet and is tested first.
        ASSERT_TRUE(RunUntil([] {
            const Handle<SceneObject> ui = FindObject("Mgr_UI");
            return ui && static_cast<bool>(ui->GetComponent<CMgrUI>()->GetUIForm("Menu"));
        }));
        RunFrames(2);
        const Handle<SceneObject> button =
            FindObject("Mgr_UI/UI_Root/UI_Scale/Menu(Clone)/Panel/Globe");
        ASSERT_TRUE(button);
        const Handle<CMgrUI> ui = FindObject("Mgr_UI")->GetComponent<CMgrUI>();
        const Vector2 middle = button->GetComponent<RectTransform>()->GetRect().Center();
        Service<Input>().Click(Vector2(
            ui->GetUICamera()->WorldToScreenPoint(button->TransformPoint(Vector3(middle, 0)))));
        // Each poll adds what it took from the log, so the whole text is there to search and to
        // print if the wait fails.
        std::string log;
        ASSERT_TRUE(RunUntil([&] {
            log += TakeLog(LogLevel::Information);
            return log.find("The globe is set") != std::string::npos;
        })) << log;
        RunSeconds(1.5);  // the globe's first turn
    }

    /// Taps where the marker of a chapter is seen.
    void TapChapter(std::string_view id) {
        // Markers are named by their chapter's id. The position is projected at the moment of the
        // tap, so the globe should have stopped turning.
        const Handle<SceneObject> marker =
            CKQUIMgr::GetSunUseName(FindObject("TerrestrialGlobeRot"), std::string(id));
        ASSERT_TRUE(marker);
        Service<Input>().Click(
            Vector2(CKQUIMgr::GlobeCamera->WorldToScreenPoint(marker->Position())));
        RunSeconds(1);  // the line
    }

    std::string Picked() { return FindObject("Picked")->GetComponent<Text>()->text; }
};

TEST_F(SampleGlobe, ATapOnAMarkerPicksItsChapter) {
    EnterTheGlobe();
    EXPECT_EQ(Service<Scenes>().Active().Name(), "Globe");
    EXPECT_EQ(FindObject("TerrestrialGlobeRot")->ChildCount(), 6);
    TapChapter("2");
    EXPECT_THAT(Picked(), HasSubstr("Chapter 2"));
    EXPECT_TRUE(FindObject("GlobeUI/Line"));
    SaveScreenshot("sample_globe");
    // The line runs from the corner to the marker.
    EXPECT_GT(FindObject("GlobeUI/Line")->LocalScale().x, 200);
    // A second pick must replace the first, and it leaves "Chapter 5" as the text that the tap
    // after it must not change.
    TapChapter("5");
    EXPECT_THAT(Picked(), HasSubstr("Chapter 5"));
    // A tap on open space picks nothing.
    Service<Input>().Click({40, 700});
    RunFrames(3);
    EXPECT_THAT(Picked(), HasSubstr("Chapter 5"));
}

// The screen's size is fixed when the fixture is built, so another size needs a class of its own.
class WideSampleGlobe : public SampleGlobe {
protected:
    WideSampleGlobe() : SampleGlobe(1170, 540) {}
};

TEST_F(WideSampleGlobe, FitsAWidePhoneScreen) {
    EnterTheGlobe();
    TapChapter("4");
    EXPECT_THAT(Picked(), HasSubstr("Chapter 4"));
    EXPECT_EQ(CKQUIMgr::GlobeCamera->targetTexture->Width(), 1170) << "the screen's own width";
    SaveScreenshot("sample_globe_wide");
}

}  // namespace
}  // namespace tactics
