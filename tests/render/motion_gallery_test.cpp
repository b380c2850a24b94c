/*
 * Opens the sample's motion form from Lua and checks that its animated parts reach the expected
 * state after set stretches of time. The checks depend on that timing: the dots are read 1.2
 * seconds after opening, the rest after 0.8 more. Component values are compared directly, and the
 * fill is also checked as drawn, through points projected by the UI camera.
 */
#include "frame/ui/ui_manager.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "support/drawn_test.h"
#include "widgets/curves/curve_effects.h"

namespace tactics {
namespace {

/// The sample as `./run` starts it, drawn unseen on a 1280 by 720 screen, with the motion form
/// open.
class SampleMotion : public GameTest {
protected:
    SampleMotion()
        : GameTest([](Options& options) {
              WithSample(options);
              WithGl(options, 1280, 720);
              options.scriptPath.clear();
          }) {}

    static Handle<SceneObject> Part(const std::string& path) {
        return FindObject("Mgr_UI/UI_Root/UI_Scale/Motion(Clone)/" + path);
    }
    /// Where that point of the part's rectangle is on the screen, from its bottom left (0, 0) to
    /// its top right (1, 1).
    static Vector2 OnScreen(const std::string& path, Vector2 at) {
        const Handle<SceneObject> object = Part(path);
        const Rect rect = object->GetComponent<RectTransform>()->GetRect();
        const CMgrUI& ui = *FindObject("Mgr_UI")->GetComponent<CMgrUI>();
        return Vector2(ui.GetUICamera()->WorldToScreenPoint(
            object->TransformPoint(Vector3(rect.Min() + rect.Size() * at, 0))));
    }
};

TEST_F(SampleMotion, TheTemplateSetsEveryComponentGoing) {
    ASSERT_TRUE(RunUntil([] {
        // The handle is tested before use, since the manager may not exist in the first frames.
        const Handle<SceneObject> ui = FindObject("Mgr_UI");
        return ui && static_cast<bool>(ui->GetComponent<CMgrUI>()->GetUIForm("Menu"));
    }));
    Lua("require 'UI/Motion'.Open(function(form) motion = form end)");
    ASSERT_TRUE(Eval<bool>("motion ~= nil"));
    RunSeconds(1.2);
    SaveScreenshot("sample_motion");
    // All three dots must be fully opaque at this one moment, so the check has to come before the
    // next stretch of time runs.
    for (const char* dot : {"Loading/Dot1", "Loading/Dot2", "Loading/Dot3"}) {
        EXPECT_EQ(Part(dot)->GetComponent<Image>()->color.a, 1) << dot;
    }
    RunSeconds(0.8);

    EXPECT_NEAR(Part("Title")->GetComponent<RectTransform>()->AnchoredPosition().y, 300, 1);
    EXPECT_NEAR(Part("Fill")->GetComponent<Image>()->fillAmount, 0.5f, 0.02f);
    // With the fill at about 0.5, the points at 0.4 and 0.6 fall on either side of its edge, and
    // the tolerance of 0.02 cannot move the edge past them.
    const Vector2 filled = OnScreen("Fill", {0.4f, 0.5f});
    const Vector2 empty = OnScreen("Fill", {0.6f, 0.5f});
    EXPECT_THAT(Pixel(filled.x, filled.y), LooksLike("#8C4D8C"));
    EXPECT_THAT(Pixel(empty.x, empty.y), LooksLike("#1B2433"));
    EXPECT_NEAR(Part("Face/Inner")->GetComponent<Image>()->color.a, 0.5f, 0.02f);
    EXPECT_TRUE(Part("Card")->GetComponent<UITX_TransformCurve>()->swith);
    EXPECT_EQ(TakeLog(), "");
}

}  // namespace
}  // namespace tactics
