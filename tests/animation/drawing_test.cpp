#include "animation/arm.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/drawn_test.h"

namespace tactics {
namespace {

/// A screen of 64 by 64 pixels with a camera on which a unit is a pixel.
class DrawnFigures : public DrawnTest {
protected:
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
    object->SetLocalScale({40, 40, 1});
    const Handle<SkeletonAnimation> figure = object->AddComponent<SkeletonAnimation>(
        [&](SkeletonAnimation& added) { added.skeletonData = data; });
    RunFrames(1);
    EXPECT_THAT(Pixel(30, 32), LooksLike("FFFFFF"));
    EXPECT_THAT(Pixel(30, 44), LooksLike("000000"));
    EXPECT_THAT(Pixel(8, 32), LooksLike("000000"));

    figure->GetSkeleton()->SetSkin("red");
    figure->GetSkeleton()->color = {0, 1, 1, 1};
    RunFrames(1);
    EXPECT_THAT(Pixel(30, 32), LooksLike("000000"));
    figure->GetSkeleton()->color = kWhite;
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

TEST_F(DrawnFigures, AUiFigureDrawsFromTheMiddleOfItsRectangleInTheGraphicsColour) {
    const Handle<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Handle<RectTransform> box =
        SceneObject::Create("Figure", *canvas)->AddComponent<RectTransform>();
    box->SetAnchors(Vector2(0), Vector2(0));
    box->SetPivot(Vector2(0));
    box->SetSizeDelta({20, 20});
    box->SetAnchoredPosition({0, 22});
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
    EXPECT_THAT(Pixel(4, 40), LooksLike("00FF00"));
    EXPECT_THAT(Pixel(20, 26), LooksLike("000000"));
}

}  // namespace
}  // namespace tactics
