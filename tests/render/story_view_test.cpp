/*
 * Runs the story functions of Game.Tools from Lua and checks what they do to the screen, to a
 * camera's texture and to a text panel. The fixture makes two squares in C++ and the camera and
 * canvas in a Lua chunk, whose globals rig, view, figureCamera and canvas carry the scene from one
 * Lua or Eval call to the next. Names declared local end with their chunk.
 */
#include "frame/tools/tools.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "support/drawn_test.h"

namespace tactics {
namespace {

constexpr int kFigureLayer = 9;

/// A story screen of 320 by 180: a figure camera that looks at a red square on the figure layer,
/// behind a green one on the default layer, and an overlay canvas with a view and a text panel.
class StoryView : public DrawnTest {
protected:
    StoryView() : DrawnTest(320, 180) {
        const Ref<Texture> white = New<Texture>(1, 1);
        white->SetPixel(0, 0, kWhite);
        // Must exist before the AddSquare calls below, which hand it to their renderers; the
        // middle pivot centres the squares on the origin.
        sprite = New<Sprite>(white, Rect{0, 0, 1, 1}, Vector2(0.5f), 1.0f);
        AddSquare("Figure", "FF0000", 4, kFigureLayer);
        AddSquare("Scenery", "00FF00", 2, kDefaultLayer);
        Lua(R"(rig = Engine.SceneObject("Rig")
               rig.position = Engine.Vector3(0, 0, -10)
               local eye = Engine.SceneObject("Eye"); eye.parent = rig
               eye:SetActive(true)
               figureCamera = eye:AddComponent(Engine.Camera)
               figureCamera.orthographic = true
               figureCamera.orthographicSize = 4
               figureCamera.backgroundColor = Engine.Color(0, 0, 0.5, 1)
               canvas = Engine.SceneObject("Canvas")
               canvas:AddComponent(Engine.RectTransform)
               canvas:AddComponent(Engine.Canvas)
               local holder = Engine.SceneObject("View"); holder.parent = canvas
               view = holder:AddComponent(Engine.RawImage))");
    }

    void AddSquare(const char* name, const char* color, float side, int layer) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->SetLocalScale(Vector3(side, side, 1));
        // The camera at z -10 sees the scenery in front of the figure's middle, so red there means
        // that the default layer was not drawn at all.
        object->SetPosition({0, 0, layer == kFigureLayer ? 1 : 0});
        object->SetLayer(layer);
        const Handle<SpriteRenderer> square = object->AddComponent<SpriteRenderer>();
        square->sprite = sprite;
        square->color = Color::FromHex(color);
    }

    Ref<Sprite> sprite;
};

TEST_F(StoryView, AFigureViewShowsItsLayerAloneAndGoesWithItsCameraAndView) {
    Lua("Game.Tools.SetPlotRT(rig, view, 32 + 9)");
    // The argument 41 has to end as layer 9 alone, a mask of 512.
    EXPECT_EQ(Eval<int>("figureCamera.cullingMask"), 1 << kFigureLayer);
    EXPECT_THAT(Eval<Vector2>("view.rectTransform.sizeDelta"), IsNear(Vector2(2048)));
    RunFrames(1);
    // The view's middle shows the figure; the square of the default layer is left out.
    EXPECT_THAT(Pixel(160, 90), LooksLike("FF0000"));
    // The camera sees 8 units of height, so a view of 180 shows the figure's 4 units as 90 pixels.
    // The view spans x 70 to 250: (160, 5) is its dark blue background and (20, 90) lies outside
    // it.
    Lua("view.rectTransform.sizeDelta = Engine.Vector2(180, 180)");
    RunFrames(1);
    EXPECT_THAT(Pixel(160, 90), LooksLike("FF0000"));
    EXPECT_THAT(Pixel(160, 5), LooksLike("000080"));
    EXPECT_THAT(Pixel(20, 90), LooksLike("000000"));
    SaveScreenshot("story_figure_view");

    // Weak, so that the test itself does not keep the texture alive.
    const std::weak_ptr<const Record> texture =
        Eval<Ref<RenderTexture>>("view.texture")->weak_from_this();
    EXPECT_EQ(Eval<int>("view.texture.width"), 2048);
    Lua("Engine.Destroy(rig)");
    RunFrames(1);
    Lua("collectgarbage()");
    // With the camera gone the view still needs the texture; it must go once the view has gone
    // too, even though the Lua globals still name both objects.
    EXPECT_FALSE(texture.expired());
    Lua("Engine.Destroy(view.sceneObject)");
    RunFrames(1);
    Lua("collectgarbage()");
    EXPECT_TRUE(texture.expired());
}

TEST_F(StoryView, StoryBoxesShareOneTextureAndTheTextPanelKeepsItsMargins) {
    Lua(R"(Game.Tools.SetPlotBoxRT(rig, view, 3)
           first = view.texture
           Game.Tools.SetPlotBoxRT(rig, view, 5))");
    EXPECT_TRUE(Eval<bool>("view.texture == first and figureCamera.targetTexture == first"));
    EXPECT_EQ(Eval<int>("first.width * 10000 + first.height"), 1920 * 10000 + 1080);
    // -1 has all its bits set, so the camera draws every layer.
    EXPECT_EQ(Eval<int>("figureCamera.cullingMask"), -1);

    // Whatever the small size and uneven pivot set here, the panel must come out with margins of
    // 60 at the sides and 40 above and below, 200 by 100 on this canvas.
    Lua(R"(drama = Engine.SceneObject("Drama"); drama.parent = canvas
           drama:AddComponent(Engine.RectTransform).sizeDelta = Engine.Vector2(10, 10)
           local words = Engine.SceneObject("Words"); words.parent = drama
           words:AddComponent(Engine.RectTransform).pivot = Engine.Vector2(0.2, 0.7)
           panel = words:AddComponent(Engine.Text)
           panel.text = "故事开始了。The story begins."
           panel.fontSize = 20
           Game.Tools.SetPlotAnchor(drama, panel, 4))");
    RunFrames(1);
    const Rect canvas = Eval<Rect>("canvas:GetComponent(Engine.RectTransform).rect");
    const Rect drama = Eval<Rect>("drama:GetComponent(Engine.RectTransform).rect");
    EXPECT_THAT(drama.Size(), IsNear(canvas.Size()));
    const Rect inner = Eval<Rect>("panel.rectTransform:BoundsIn(drama)");
    EXPECT_THAT(
        Vector4(inner.x, inner.y, inner.width, inner.height),
        IsNear(Vector4(canvas.x + 60, canvas.y + 40, canvas.width - 120, canvas.height - 80)));
    EXPECT_EQ(Eval<int>("panel.alignment"), 4);
    // A refused alignment must raise its error before the panel is touched, so the 4 set above
    // stays.
    for (const char* outside : {"9", "-1"}) {
        EXPECT_THAT(LuaError(fmt::format("Game.Tools.SetPlotAnchor(drama, panel, {})", outside)),
                    HasSubstr("alignment"));
    }
    EXPECT_EQ(Eval<int>("panel.alignment"), 4) << "left as it was";
    SaveScreenshot("story_text_panel");
}

TEST_F(StoryView, FadesAndFillsReachTheScreen) {
    // With the view and the camera off, the bar is alone on black. It spans x 60 to 260, and a
    // fill of one half ends at 160, between the two pixels read below.
    Lua(R"(view.sceneObject:SetActive(false)
           rig:SetActive(false)
           local holder = Engine.SceneObject("Bar"); holder.parent = canvas
           bar = holder:AddComponent(Engine.Image)
           bar.rectTransform.sizeDelta = Engine.Vector2(200, 100)
           bar.color = Engine.Color(1, 0, 0, 1)
           bar.mode = Engine.ImageMode.Filled
           Game.Tools.DoPFade(bar, 0, 1, 0, 1, false, 0, 0, nil)
           Game.Tools.SetImgFillRate(holder, 0.5, 0.5, nil, false, false, nil, 0))");
    RunSeconds(0.5);
    // Halfway through the fade of one second, red at half alpha over black gives 800000.
    EXPECT_THAT(Pixel(100, 90), LooksLike("800000"));
    EXPECT_THAT(Pixel(200, 90), LooksLike("000000"));
    SaveScreenshot("story_fade_and_fill");
    RunSeconds(0.5);
    EXPECT_THAT(Pixel(100, 90), LooksLike("000000"));
}

}  // namespace
}  // namespace tactics
