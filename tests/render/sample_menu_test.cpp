/*
 * Walks the sample from start to quit in a single run, by clicks at screen points, and compares
 * texts, animations, script state and drawn pixels on the way. The path leads from the menu
 * through the scene "Clear" to the scene "Field", and the Quit button ends it. The steps build on
 * each other: a click needs the form that an earlier wait has brought up, so their order matters.
 */
#include "frame/scenes/scene_switch.h"
#include "frame/ui/form.h"
#include "frame/ui/ui_manager.h"
#include "platform/animation/skeleton_components.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "platform/ui/text/text.h"
#include "support/drawn_test.h"

namespace tactics {
namespace {

/// The sample as `./run` starts it, drawn unseen on a 1280 by 720 screen.
class SampleMenu : public GameTest {
protected:
    SampleMenu()
        : GameTest([](Options& options) {
              WithSample(options);
              WithGl(options, 1280, 720);
              options.scriptPath.clear();
          }) {}

    /// Asks only once the scene "main" has made it.
    static CMgrUI& Manager() { return *FindObject("Mgr_UI")->GetComponent<CMgrUI>(); }
    /// Where the middle of the object is on the screen.
    static Vector2 OnScreen(const std::string& path) {
        // The rect's centre is in the object's own space. It goes to world space first, then
        // through the UI camera to the pixels that Click takes.
        const Handle<SceneObject> object = FindObject(path);
        const Vector2 middle = object->GetComponent<RectTransform>()->GetRect().Center();
        return Vector2(Manager().GetUICamera()->WorldToScreenPoint(
            object->TransformPoint(Vector3(middle, 0))));
    }
    // The form, the cached object and its text must all exist, as nothing is tested on the way.
    static std::string Shown(const char* name) {
        const Handle<SceneObject> form = Manager().GetUIForm("Menu");
        return form->GetComponent<UIForm>()->GetCacheGo(name)->GetComponent<Text>()->text;
    }

    Input& input = Service<Input>();
};

constexpr const char* kMenu = "Mgr_UI/UI_Root/UI_Scale/Menu(Clone)/Panel/";

TEST_F(SampleMenu, StartsThroughTheLoadingScreenAndQuits) {
    // Manager() dereferences what it finds, so the test for Mgr_UI has to come first: until the
    // object is there, the right side is not run.
    ASSERT_TRUE(RunUntil(
        [] { return FindObject("Mgr_UI") && static_cast<bool>(Manager().GetUIForm("Menu")); }));
    RunFrames(2);
    const Handle<SceneObject> panel = FindObject("Mgr_UI/UI_Root/UI_Scale/Menu(Clone)/Panel");
    EXPECT_LT(panel->LocalPosition().y, -1) << "the form's animator raises the panel into place";
    RunSeconds(0.4);
    EXPECT_NEAR(panel->LocalPosition().y, 0, 1e-3);
    SaveScreenshot("sample_menu");
    EXPECT_THAT(Pixel(640, 370), LooksLike("#3F7F5F"));
    EXPECT_EQ(Shown("Title"), "战术 · Tactics");
    EXPECT_EQ(Eval<int>("Game.CMgrAudio.Instance:CheckStatus(1, 'Normal')"), 2) << "music plays";
    const Handle<SkeletonGraphic> hero =
        FindObject("Mgr_UI/UI_Root/UI_Scale/Menu(Clone)/Hero")->GetComponent<SkeletonGraphic>();
    EXPECT_EQ(hero->GetAnimationName(), "idle");
    EXPECT_THAT(Pixel(170, 240), LooksLike("#3A6FD8"));

    input.Click(Vector2(1050, 120));
    RunFrames(4);
    SaveScreenshot("sample_tap");
    EXPECT_THAT(Pixel(1050, 120), testing::Not(LooksLike("#1B2433")))
        << "a spark where it was touched";
    input.Click(OnScreen(fmt::format("{}Start", kMenu)));
    RunFrames(1);
    EXPECT_THAT(Eval<int>("Game.CMgrAudio.Instance:CheckStatus(2, 'MouseClick')"),
                testing::AnyOf(1, 2))
        << "a click";
    EXPECT_TRUE(FindObject("Mgr_UI/UI_Root/UI_Click/Tap(Clone)(Clone)")) << "and a spark";
    // The hero's handle dates from before the scene change and is read again in both later scenes,
    // so the menu form has to outlive the change.
    ASSERT_TRUE(RunUntil([] { return Service<Scenes>().Active().Name() == "Clear"; }));
    EXPECT_EQ(Shown("Status"), "载入中 Loading…");
    EXPECT_EQ(hero->GetAnimationName(), "attack");
    RunFrames(40);
    SaveScreenshot("sample_loading");
    // The bar is a third full, and the percentage says so.
    EXPECT_THAT(Pixel(400, 360), LooksLike("#E0B040"));
    EXPECT_THAT(Pixel(900, 360), LooksLike("#333333"));
    // The text is compared with the loader's value at this moment, not with a fixed number, so the
    // check holds whatever progress 40 frames bring.
    const Handle<AsyncLoadScene> loading = FindComponentInScenes<AsyncLoadScene>();
    EXPECT_EQ(FindObject("Loading/Percent")->GetComponent<Text>()->text,
              fmt::format("{}%", loading->curProgressValue));
    ASSERT_TRUE(RunUntil([] { return Service<Scenes>().Active().Name() == "Field"; }));
    EXPECT_EQ(Shown("Status"), "已进入战场 Entered the field");
    EXPECT_EQ(hero->GetAnimationName(), "idle");
    RunFrames(2);
    SaveScreenshot("sample_field");
    EXPECT_THAT(Pixel(640, 370), LooksLike("#3F7F5F"));

    input.Click(OnScreen(fmt::format("{}Quit", kMenu)));
    RunFrames(3);
    EXPECT_EQ(Service<Device>().exitStatus, 0);
}

}  // namespace
}  // namespace tactics
