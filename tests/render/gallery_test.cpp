/*
 * Opens two pages of the running sample and checks them by object state and by drawn pixels. Both
 * tests first wait for the Menu form, since the helpers dereference what they find without
 * checking it. Points inside an object's rectangle go through the UI camera to the screen, where
 * they are clicked or read back as colours. One page is opened by a click on the menu, the other
 * from Lua, and both tests end by requiring an empty log.
 */
#include "frame/ui/ui_manager.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "support/drawn_test.h"
#include "widgets/numbers/rolling_numbers.h"

namespace tactics {
namespace {

/// The sample as `./run` starts it, drawn unseen on a 1280 by 720 screen, with the gallery open.
class SampleGallery : public GameTest {
protected:
    SampleGallery()
        : GameTest([](Options& options) {
              WithSample(options);
              WithGl(options, 1280, 720);
              options.scriptPath.clear();
          }) {}

    static CMgrUI& Manager() { return *FindObject("Mgr_UI")->GetComponent<CMgrUI>(); }
    /// Where that point of the object's rectangle is on the screen, from its bottom left (0, 0)
    /// to its top right (1, 1).
    static Vector2 ScreenPoint(const Handle<SceneObject>& object, Vector2 at = Vector2(0.5f)) {
        const Rect rect = object->GetComponent<RectTransform>()->GetRect();
        // A rectangle 200 by 100 with its minimum at (-100, -50) gives (50, 0) for the point
        // (0.75, 0.5); that local point goes to world space, then to the screen.
        return Vector2(Manager().GetUICamera()->WorldToScreenPoint(
            object->TransformPoint(Vector3(rect.Min() + rect.Size() * at, 0))));
    }
    static Vector2 OnScreen(const std::string& path, Vector2 at = Vector2(0.5f)) {
        return ScreenPoint(FindObject(kGallery + path), at);
    }
    static std::string Shown(const std::string& path) {
        return FindObject(kGallery + path)->GetComponent<Text>()->text;
    }

    Input& input = Service<Input>();
    static inline const std::string kGallery = "Mgr_UI/UI_Root/UI_Scale/Gallery(Clone)/";
};

TEST_F(SampleGallery, ShowsTheWidgetsAtWork) {
    // The object is looked up before Manager() is called, because Manager() dereferences the
    // result; the short-circuit keeps early frames from touching a null handle.
    ASSERT_TRUE(RunUntil(
        [] { return FindObject("Mgr_UI") && static_cast<bool>(Manager().GetUIForm("Menu")); }));
    RunFrames(2);
    input.Click(ScreenPoint(FindObject("Mgr_UI/UI_Root/UI_Scale/Menu(Clone)/Panel/Widgets")));
    // A click spends one frame on the press and one on the release, so three frames leave one to
    // spare.
    RunFrames(3);
    ASSERT_TRUE(FindObject(kGallery + "Score"));
    RunSeconds(2.5);
    SaveScreenshot("sample_gallery");

    const Handle<UIRoll_Score> score = FindObject(kGallery + "Score")->GetComponent<UIRoll_Score>();
    EXPECT_EQ(score->_curNumber, 1234567);
    // The last digit is left open because the countdown runs on while the test does: 01:02:00 to
    // 01:02:09 all match.
    EXPECT_THAT(Shown("Countdown"), HasSubstr("01:02:0"));
    EXPECT_EQ(Shown("BarCount"), "20");
    EXPECT_THAT(Shown("Remain"), HasSubstr("天"));
    EXPECT_EQ(Shown("Typed"), "打字机 Typed one by one");
    // Four fifths of the bar are filled.
    const Vector2 filled = OnScreen("Bar", {0.75f, 0.5f});
    // The two points lie 0.05 on either side of the fill's edge at 0.8.
    const Vector2 empty = OnScreen("Bar", {0.85f, 0.5f});
    EXPECT_THAT(Pixel(filled.x, filled.y), LooksLike("#E0B040"));
    EXPECT_THAT(Pixel(empty.x, empty.y), LooksLike("#333333"));

    input.Click(OnScreen("Back"));
    RunFrames(3);
    EXPECT_FALSE(FindObject(kGallery + "Score"));
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(SampleGallery, ShowsTheEffectsAndAMovieWithSubtitles) {
    ASSERT_TRUE(RunUntil(
        [] { return FindObject("Mgr_UI") && static_cast<bool>(Manager().GetUIForm("Menu")); }));
    Lua("require 'UI/Effects'.Open(function(form) effects = form end)");
    // No frame runs in between, so the callback must have handed over the form by the time Open
    // returns.
    ASSERT_TRUE(Eval<bool>("effects ~= nil"));
    RunSeconds(2);
    SaveScreenshot("sample_effects");
    const std::string page = "Mgr_UI/UI_Root/UI_Scale/Effects(Clone)/";
    const auto at = [&](const std::string& path, Vector2 point = Vector2(0.5f)) {
        const Handle<SceneObject> object = FindObject(page + path);
        const Rect rect = object->GetComponent<RectTransform>()->GetRect();
        return Vector2(Manager().GetUICamera()->WorldToScreenPoint(
            object->TransformPoint(Vector3(rect.Min() + rect.Size() * point, 0))));
    };
    const Vector2 grey = at("Gray", {0.3f, 0.3f});
    const Color seen = Pixel(grey.x, grey.y);
    // Together the two checks hold red and blue within 0.04 of each other, without fixing how
    // bright the grey is.
    EXPECT_NEAR(seen.r, seen.g, 0.02f) << "grey is grey";
    EXPECT_NEAR(seen.g, seen.b, 0.02f);
    // This point is about 0.68 of a side from the middle in the rectangle's own units, beyond the
    // 0.5 that an inscribed circle reaches.
    const Vector2 corner = at("Fade", {0.02f, 0.02f});
    EXPECT_THAT(Pixel(corner.x, corner.y), LooksLike("#141B26")) << "the circle fades its corners";
    const Vector2 cut = at("Clip", {0.1f, 0.5f});
    EXPECT_THAT(Pixel(cut.x, cut.y), LooksLike("#141B26")) << "the left edge is clipped";
    EXPECT_EQ(FindObject(page + "Movie/Subtitle")->GetComponent<Text>()->text, "它飞过黄昏的天空");
    EXPECT_TRUE(FindObject(page + "Blur")->GetComponent<Image>()->sprite) << "the still is blurred";

    // The light sweeps across its picture, and the bolts strike now and then, each somewhere else:
    // a strike crosses the middle row of its picture.
    const Vector2 flow = at("Flow"), boltLeft = at("Bolt", {0, 0.5f}),
                  boltRight = at("Bolt", {1, 0.5f});
    // Brightness sums three channels, so it runs from 0 to 3; starting each least at 3 and each
    // most at 0 lets the first sample replace them.
    float flowLeast = 3, flowMost = 0, boltLeast = 3, boltMost = 0;
    const auto brightness = [](Color color) { return color.r + color.g + color.b; };
    for (int i = 0; i < 40; ++i) {
        RunSeconds(0.1);
        // One read of the whole screen per step means the light and the bolt are measured in the
        // same frame.
        const auto shot = Service<Graphics>().ScreenTexture()->ReadPixels();
        const float light = brightness(shot->GetPixel(flow.x, flow.y));
        flowLeast = std::min(flowLeast, light);
        flowMost = std::max(flowMost, light);
        float strike = 0;
        for (float x = boltLeft.x; x <= boltRight.x; x += 2) {
            strike = std::max(strike, brightness(shot->GetPixel(x, boltLeft.y)));
        }
        // Each step keeps only the brightest point of the row, wherever the bolt fell, so the
        // range compares steps with a strike to steps without one.
        boltLeast = std::min(boltLeast, strike);
        boltMost = std::max(boltMost, strike);
    }
    EXPECT_GT(flowMost - flowLeast, 0.5f);
    EXPECT_GT(boltMost - boltLeast, 0.3f);
    EXPECT_EQ(TakeLog(), "");
}

}  // namespace
}  // namespace tactics
