/*
 * Renders the arm skeleton to a small screen and compares single pixels, once as a world object,
 * once behind a sprite mask and once as a UI graphic. The fixture loads the skeleton and sets up
 * the camera, and each test builds its own figure. Changes to a figure show up after the next
 * RunFrames or RunSeconds, so every group of pixel checks follows one. Probe points are chosen
 * well inside or outside the picture, away from its edges.
 */
#include "animation/arm.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/drawn_test.h"

namespace tactics {
namespace {

/// A screen of 64 by 64 pixels with a camera on which a unit is a pixel.
class DrawnFigures : public DrawnTest {
protected:
    // The camera's centre at (32, 32) and half height of 32 put world (0, 0) at the screen's
    // corner, so world x and y can be used as pixel coordinates.
    DrawnFigures() {
        AddArm(*this);
        data = LoadResource<SkeletonData>("Arm");
        Spawn(R"({"position": [32, 32, -10], "components": [{"type": "Camera",
            "orthographic": true, "orthographicSize": 32}]})");
    }

    Ref<SkeletonData> data;
};

TEST_F(DrawnFigures, AWorldFigureDrawsItsPicturesTintedAndInItsSkin) {
    // The upper arm's picture, 100 by 40 skeleton pixels, spans 40 by 16 screen pixels.
    const Handle<SceneObject> object = SceneObject::Create("Arm");
    object->SetPosition({12, 32, 0});
    // A skeleton pixel is 0.01 units, so at scale 40 it covers 0.4 screen pixels. The picture
    // reaches from x 12 to 52 and from y 24 to 40.
    object->SetLocalScale({40, 40, 1});
    const Handle<SkeletonAnimation> figure = object->AddComponent<SkeletonAnimation>(
        [&](SkeletonAnimation& added) { added.skeletonData = data; });
    RunFrames(1);
    EXPECT_THAT(Pixel(30, 32), LooksLike("FFFFFF"));
    EXPECT_THAT(Pixel(30, 44), LooksLike("000000"));
    EXPECT_THAT(Pixel(8, 32), LooksLike("000000"));

    figure->GetSkeleton()->SetSkin("red");
    // Tints multiply: the red skin times cyan leaves no channel lit, so the picture turns black.
    figure->GetSkeleton()->color = {0, 1, 1, 1};
    RunFrames(1);
    EXPECT_THAT(Pixel(30, 32), LooksLike("000000"));
    figure->GetSkeleton()->color = kWhite;
    // The component has a tint of its own beside the skeleton's. Half alpha over the black
    // background halves red to 80.
    figure->color = {1, 1, 1, 0.5f};
    RunFrames(1);
    EXPECT_THAT(Pixel(30, 32), LooksLike("800000"));
    figure->color = kWhite;
    figure->SetAnimationName("swing");
    RunSeconds(0.9, 0.1);
    // Swung up by 81 degrees: the picture stands above the shoulder.
    EXPECT_THAT(Pixel(12, 44), LooksLike("FF0000"));
    EXPECT_THAT(Pixel(30, 32), LooksLike("000000"));
    SaveScreenshot("skeleton_world");
}

TEST_F(DrawnFigures, AMaskedFigureShowsOnlyWhereASpriteMaskCoversWhateverTheOrder) {
    // Over the whole screen: opaque on the left half, faint below the cutoff on the right.
    const Ref<Texture> picture = New<Texture>(2, 1);
    // Point filtering keeps the two alphas apart; smoothing would blend them across the screen and
    // blur the border at x 32.
    picture->filter = TextureFilter::Point;
    picture->SetPixel(0, 0, kWhite);
    picture->SetPixel(1, 0, {1, 1, 1, 0.1f});
    const Handle<SceneObject> maskObject = SceneObject::Create("Mask");
    maskObject->SetLocalScale({32, 64, 1});
    const Handle<SpriteMask> mask = maskObject->AddComponent<SpriteMask>();
    // The sprite is 2 by 1 units, and the object's scale of 32 by 64 stretches it over the 64 by
    // 64 screen.
    mask->sprite = New<Sprite>(picture, Rect{0, 0, 2, 1}, Vector2(0), 1.0f);
    // Two upper arms, 40 by 16 pixels from x 12: the masked one drawn first, at y 24 to 40.
    const auto arm = [&](float y, SpriteMaskInteraction interaction, int order) {
        const Handle<SceneObject> object = SceneObject::Create("Arm");
        object->SetPosition({12, y, 0});
        object->SetLocalScale({40, 40, 1});
        return object->AddComponent<SkeletonAnimation>([&](SkeletonAnimation& added) {
            added.skeletonData = data;
            added.maskInteraction = interaction;
            added.sortingOrder = order;
        });
    };
    // Sorting order -100 draws the masked arm early, which must not matter to the mask. The second
    // arm ignores the mask and serves as the control.
    arm(32, SpriteMaskInteraction::VisibleInsideMask, -100);
    arm(10, SpriteMaskInteraction::None, 0);
    RunFrames(1);
    SaveScreenshot("skeleton_in_sprite_mask");
    EXPECT_THAT(Pixel(20, 32), LooksLike("FFFFFF")) << "inside";
    EXPECT_THAT(Pixel(40, 32), LooksLike("000000")) << "outside, where the alpha is faint";
    EXPECT_THAT(Pixel(20, 10), LooksLike("FFFFFF")) << "unmasked, inside";
    EXPECT_THAT(Pixel(40, 10), LooksLike("FFFFFF")) << "unmasked, outside";
    // The mask is opaque here, so its own picture would show as white if it were drawn.
    EXPECT_THAT(Pixel(4, 56), LooksLike("000000")) << "the mask shows nothing";

    // The right half's alpha of 0.1 now lies above the cutoff, so the mask covers that half too.
    mask->alphaCutoff = 0.05f;
    RunFrames(1);
    EXPECT_THAT(Pixel(40, 32), LooksLike("FFFFFF")) << "above a lower cutoff";
    // Without an active mask nothing counts as inside, so the masked arm vanishes and is not shown
    // whole.
    maskObject->SetActive(false);
    RunFrames(1);
    EXPECT_THAT(Pixel(20, 32), LooksLike("000000")) << "no mask, nowhere inside";
    EXPECT_THAT(Pixel(20, 10), LooksLike("FFFFFF"));
}

TEST_F(DrawnFigures, AUiFigureDrawsFromTheMiddleOfItsRectangleInTheGraphicsColour) {
    const Handle<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Handle<RectTransform> box =
        SceneObject::Create("Figure", *canvas)->AddComponent<RectTransform>();
    box->SetAnchors(Vector2(0), Vector2(0));
    box->SetPivot(Vector2(0));
    box->SetSizeDelta({20, 20});
    box->SetAnchoredPosition({0, 22});
    // The rectangle shrinks to 8 by 8 pixels with its corner at (0, 22). A skeleton pixel is one
    // canvas unit here, not 0.01, so the picture is 100 * 0.4 = 40 pixels long.
    box->Owner().SetLocalScale({0.4f, 0.4f, 1});
    const Handle<SkeletonGraphic> figure =
        box->Owner().AddComponent<SkeletonGraphic>([&](SkeletonGraphic& added) {
            added.skeletonData = data;
            added.color = {0, 1, 0, 1};
        });
    RunFrames(1);
    // The rectangle's middle is at (4, 26); the picture runs 40 pixels right of it.
    EXPECT_THAT(Pixel(20, 26), LooksLike("00FF00"));
    EXPECT_THAT(Pixel(50, 26), LooksLike("000000"));
    figure->SetAnimationName("swing");
    RunSeconds(0.9, 0.1);
    // The figure turns about the rectangle's middle: at 81 degrees the arm covers the point 14
    // pixels above it and has left the one 16 pixels to its right.
    EXPECT_THAT(Pixel(4, 40), LooksLike("00FF00"));
    EXPECT_THAT(Pixel(20, 26), LooksLike("000000"));
}

}  // namespace
}  // namespace tactics
