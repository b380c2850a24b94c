/*
 * Moves a simulated clock forward by frames or seconds and compares what frame-driven widget
 * components did with values worked out by hand. A test builds objects, sets fields, runs time
 * through the fixture and reads back the transform, slider, image or material that the component
 * wrote. Some methods are called from Lua on objects published with SetGlobal, which exercises the
 * script binding too. SheetOnScreen adds a camera and a quad and checks drawn pixels instead.
 * Several expectations depend on the frames already run, so adding or removing a RunFrames call
 * can shift later ones in the same test.
 */
#include <fmt/format.h>

#include <cmath>
#include <set>

#include "platform/reflect/registry.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/time.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "support/drawn_test.h"
#include "widgets/frame_stepped/stepped.h"
#include "widgets/screen_effects/ui_effects.h"

namespace tactics {
namespace {

class FrameStepped : public GameTest {
protected:
    // Returned inactive so that a component added to it can have its fields set before
    // SetActive(true) enables it.
    static Handle<SceneObject> Hidden(const char* name) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->SetActive(false);
        return object;
    }
};

TEST_F(FrameStepped, AShakeHalvesEachSwingAndPutsThePoseBackExactly) {
    const Handle<SceneObject> object = Hidden("Badge");
    object->SetLocalPosition({5, 6, 7});
    const Handle<UIFX_Shake> shake = object->AddComponent<UIFX_Shake>();
    shake->startingShakeDistance = {10, 0, 0};
    // Activation alone starts the shake, with the distance set just before; StartShaking is not
    // needed here.
    object->SetActive(true);
    // 60 radians a second: a swing of 2 pi takes 0.11 s in steps of 0.01 s; eight of them.
    std::vector<float> widest(4, 0);
    // 44 frames of 0.01 s cover the first four swings of 11 frames.
    for (int frame = 0; frame < 44; ++frame) {
        RunFrames(1, 0.01);
        // Sorts the frame into its swing. The 1e-4 keeps the frame that ends a swing inside it: at
        // 0.11 s, 0.1099 / 0.11 is below 1 and gives index 0. The min keeps the index within the
        // four slots, and the sum relies on a clock that read 0 when the test began.
        float& swing = widest[std::min(3, static_cast<int>((Time::Now() - 1e-4) / 0.11))];
        swing = std::max(swing, std::abs(object->LocalPosition().x - 5));
    }
    // The swings reach 10, 5 and 2.5. The lower bounds are looser because steps of 0.01 s can miss
    // the exact peak.
    EXPECT_GT(widest[0], 9);
    EXPECT_GT(widest[1], 4.5f);
    EXPECT_LE(widest[1], 5.01f);
    EXPECT_GT(widest[2], 2.2f);
    EXPECT_LE(widest[2], 2.51f);
    // 0.44 s have run and eight swings take 0.88 s, so 0.6 s more goes past the end. The pose is
    // compared exactly: leftover rounding from added offsets would fail here.
    RunSeconds(0.6);
    EXPECT_EQ(object->LocalPosition(), Vector3(5, 6, 7));
    EXPECT_EQ(object->LocalRotation(), Quaternion(1, 0, 0, 0));

    shake->shakeContinuous = true;
    shake->StartShaking();
    // More than three times the length of the eight swings, so a shake that still stopped by its
    // count would be at rest by now.
    RunSeconds(3);
    EXPECT_NE(object->LocalPosition(), Vector3(5, 6, 7)) << "goes on until stopped";
    shake->StopShaking();
    RunFrames(2);
    EXPECT_EQ(object->LocalPosition(), Vector3(5, 6, 7));

    shake->shakeContinuous = false;
    std::set<int> counts;
    for (int i = 0; i < 60; ++i) {
        // Sixty draws make it very unlikely that one of the four possible counts never turns up.
        // The set sorts them, so they can be listed in ascending order.
        shake->StartShakingRandom(1, 2, 0, 0.1f);
        counts.insert(shake->actualNumberOfShakes);
        EXPECT_GE(shake->actualStartingShakeDistance.y, 1);
        EXPECT_LT(shake->actualStartingShakeDistance.y, 2);
    }
    EXPECT_THAT(counts, ElementsAre(6, 7, 8, 9));
    shake->StopShaking();
}

TEST_F(FrameStepped, SlidersSwingBetweenTheirLimitsAndRotatorsShareASpeedControl) {
    const Handle<SceneObject> bar = SceneObject::Create("Bar");
    const Handle<Slider> slider = bar->AddComponent<Slider>();
    const Handle<SliderMove> mover = bar->AddComponent<SliderMove>();
    RunSeconds(0.5);
    EXPECT_EQ(slider->Value(), 0) << "no speed, no movement";
    SetGlobal("mover", mover);
    // At speed 2 the slider goes from 0 to its limit of 1 in 0.5 s and turns, which isLeft shows.
    // The next 0.2 s take off 2 * 0.2 = 0.4 and leave 0.6, which the stop has to hold.
    Lua("mover:SetSpeed(2)");
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    EXPECT_TRUE(mover->isLeft);
    RunSeconds(0.2);
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-4f);
    Lua("mover:SetStop(true)");
    RunSeconds(0.2);
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-4f);

    const Handle<SceneObject> wheel = SceneObject::Create("Wheel");
    const Handle<UIDoRotateEndless> rotator = wheel->AddComponent<UIDoRotateEndless>();
    rotator->RotateValue = {0, 0, -100};
    rotator->_RotateVelocity = 0.5f;
    const Handle<UIDoRotateMGR> control =
        SceneObject::Create("Control")->AddComponent<UIDoRotateMGR>();
    control->UIRotateObjList.Add(wheel);
    // This object has no rotator, so a change of speed has to pass over it.
    control->UIRotateObjList.Add(SceneObject::Create("Plain"));
    for (int i = 0; i < 3; ++i) {
        control->SetSpeedUp();
    }
    // Three calls add -50 each to -100. Growing by half each time would give -337.5 instead.
    EXPECT_EQ(rotator->RotateValue.z, -250);
    // -250 * 0.5 * 0.2 s = -25 degrees, which reads back as 335.
    RunSeconds(0.2);
    EXPECT_NEAR(wheel->LocalEulerAngles().z, 360 - 25, 0.1f);
    // While inactive the wheel must keep its angle, although its rotator still has a speed.
    wheel->SetActive(false);
    RunSeconds(0.2);
    EXPECT_NEAR(wheel->LocalEulerAngles().z, 360 - 25, 0.1f);
}

TEST_F(FrameStepped, AFollowerWaitsOffScreenUntilItsTargetCanBePlaced) {
    const Handle<Camera> camera =
        Spawn(R"({"position": [0, 0, -10], "components": [{"type": "Camera"}]})")
            ->GetComponent<Camera>();
    const Handle<SceneObject> target = SceneObject::Create("Hero");
    const Handle<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>()->SetSizeDelta({1280, 720});
    canvas->SetLocalPosition({640, 360, -20000});  // behind the overlay's rays
    const Handle<SceneObject> tag = SceneObject::Create("Tag", *canvas);
    tag->AddComponent<RectTransform>();
    const Handle<UIFollow> follow = tag->AddComponent<UIFollow>();
    follow->Set(target, camera, nullptr);
    RunFrames(2);
    // Far outside the 1280 by 720 canvas: the tag is parked here while no point on the canvas
    // plane can be found for the target.
    EXPECT_THAT(tag->LocalPosition(), IsNear(Vector3(20000, 20000, 0)));

    // With its centre at half its size, the canvas has its lower left corner at the world's
    // origin. One unit is then one pixel, so the tag's world position can be compared with the
    // screen point directly.
    canvas->SetLocalPosition({640, 360, 0});
    target->SetPosition({1, 0, 0});
    RunFrames(1);
    const Vector3 screen = camera->WorldToScreenPoint(target->Position());
    EXPECT_THAT(tag->Position(), IsNear(Vector3(screen.x, screen.y, 0), 0.01f));
}

TEST_F(FrameStepped, FlipbooksCycleAllButTheLastPicture) {
    std::vector<Ref<Sprite>> sprites;
    const Handle<SceneObject> object = SceneObject::Create("Flash");
    const Handle<Image> image = object->AddComponent<Image>();
    const Handle<FlashImg> flash = object->AddComponent<FlashImg>();
    for (int i = 0; i < 4; ++i) {
        sprites.push_back(New<Sprite>(New<Texture>(1, 1)));
        flash->SprList.Add(sprites.back());
    }
    std::vector<int> shown;
    // Samples fall half a second into each second, away from the moment the picture changes. A
    // picture missing from the list would make find return the end and be recorded as 4.
    for (int second = 0; second < 4; ++second) {
        RunSeconds(0.5);
        shown.push_back(static_cast<int>(std::find(sprites.begin(), sprites.end(), image->sprite) -
                                         sprites.begin()));
        RunSeconds(0.5);
    }
    // The fourth sprite, index 3, is left out of the round, so 0 follows 2.
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 0));

    const Handle<SceneObject> quad = SceneObject::Create("Quad");
    const Handle<MeshRenderer> renderer = quad->AddComponent<MeshRenderer>();
    const Handle<ImgListPlay> textures = quad->AddComponent<ImgListPlay>();
    textures->Root_Name = "_Frames";
    textures->Ani_Speed = 2;
    textures->TextureList.Add(sprites[0]->GetTexture());
    textures->TextureList.Add(sprites[1]->GetTexture());
    textures->TextureList.Add(sprites[2]->GetTexture());
    // 0.75 s at 2 pictures a second is 1.5 pictures, so the texture at index 1 is on, under the
    // property that Root_Name gives.
    RunSeconds(0.75);
    EXPECT_EQ(renderer->GetMaterial()->GetTexture("_Frames"), sprites[1]->GetTexture());
    EXPECT_EQ(renderer->SharedMaterial(), renderer->GetMaterial());
}

TEST_F(FrameStepped, SheetCellsFollowTheIntegerPartOfCountAndAStartedRunMoves) {
    const Handle<SceneObject> object = SceneObject::Create("Sheet");
    const Handle<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    const Handle<AnimPic> sheet = object->AddComponent<AnimPic>();
    sheet->X = 4;
    sheet->Y = 2;
    const auto offset = [&] { return renderer->GetMaterial()->GetTextureOffset(kMainTexture); };
    // The integer part, 5, is column 5 % 4 = 1 and row 5 / 4 = 1. That gives x = 1 / 4, and y = 0
    // because offsets count from the bottom while rows count from the top.
    sheet->Count = 5.7f;
    RunFrames(1);
    EXPECT_THAT(offset(), IsNear(Vector2(0.25f, 0)));
    EXPECT_THAT(renderer->GetMaterial()->GetTextureScale(kMainTexture),
                IsNear(Vector2(0.25f, 0.5f)));

    // Started without moving Count, the run still advances, and hides at its last cell.
    sheet->Count = 0;
    RunFrames(1);
    sheet->IntervalTime = 0.1f;
    sheet->DelayTime = 0.15f;
    SetGlobal("sheet", sheet);
    Lua("sheet:reStart()");
    // Just short of the 0.15 s delay.
    RunSeconds(0.14);
    EXPECT_FALSE(renderer->IsEnabled()) << "hidden for its delay";
    std::vector<int> cells;
    // The size limit ends the loop if the run keeps going round instead of stopping.
    while (sheet->isAnimPlaying() && cells.size() < 20) {
        // _count moves on in the frame that applies a cell, so the value from before the step
        // names the cell now set. When that is 7, the last of 4 * 2, the renderer is already off.
        const int before = sheet->_count;
        RunFrames(1);
        if (sheet->_count != before) {
            EXPECT_EQ(renderer->IsEnabled(), before != 7);
            cells.push_back(before);
        }
    }
    EXPECT_THAT(cells, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_FALSE(renderer->IsEnabled()) << "the last cell is set but not seen";
    // Cell 7 is column 3 of the lower row: 3 / 4 = 0.75, and 0.
    EXPECT_THAT(offset(), IsNear(Vector2(0.75f, 0)));

    // Both sides become 1, leaving a single cell. Count 1 lies past it: column 1 % 1 = 0, row 1 /
    // 1 = 1, and y = 1 - (1 + 1) / 1 = -1.
    sheet->X = 0;
    sheet->Y = -3;
    sheet->Count = 1;
    RunFrames(1);
    EXPECT_EQ(sheet->countMax, 1) << "a side below 1 counts as 1";
    EXPECT_THAT(offset(), IsNear(Vector2(0, -1)));
}

TEST_F(FrameStepped, GreyingRecordsTheTextColoursAtEachEnable) {
    const ClassInfo* grey_class = FindClass("UIFX_Gray");
    ASSERT_TRUE(grey_class);
    EXPECT_EQ(grey_class, &ClassOf<UIFX_Gray>()) << "the shader effect itself";
    const ClassInfo& grey = *grey_class;
    // Built inactive so that the lists are filled before the first enable, which adds the effect
    // to the icon and records the label's colour.
    const Handle<SceneObject> form = Hidden("Form");
    const Handle<SceneObject> icon = SceneObject::Create("Icon", *form);
    const Handle<Text> label = SceneObject::Create("Label", *form)->AddComponent<Text>();
    label->color = Color::FromHex("FF0000");
    const Handle<CollectGray> greying = form->AddComponent<CollectGray>();
    greying->grayObj.Add(icon);
    greying->grayText.Add(label);
    form->SetActive(true);
    // An assertion, not an expectation, since the next line dereferences the component.
    ASSERT_TRUE(icon->GetComponentOfClass(grey));
    EXPECT_TRUE(icon->GetComponentOfClass(grey)->IsEnabled());
    EXPECT_THAT(label->color, LooksLike("D0D0D0"));
    // Disabling leaves the effect component on the icon, switched off, and gives the label its
    // recorded colour back.
    greying->SetEnabled(false);
    EXPECT_FALSE(icon->GetComponentOfClass(grey)->IsEnabled());
    EXPECT_THAT(label->color, LooksLike("FF0000"));

    label->color = Color::FromHex("00FF00");
    // Records 00FF00 as a second entry behind FF0000, which is why the count below is 2.
    greying->SetEnabled(true);
    label->color = Color::FromHex("0000FF");  // recoloured by others while grey
    greying->SetEnabled(false);
    // The record only grows: the colours given back are those of the first enable.
    EXPECT_THAT(label->color, LooksLike("FF0000"));
    EXPECT_EQ(greying->colors.Count(), 2);
}

/// A sprite sheet of four cells, red, green, blue and white from the top left, on a quad that
/// fills a screen of 64 by 64.
class SheetOnScreen : public DrawnTest {
protected:
    // The orthographic size is half the height of the view, so 0.5 shows one unit and the quad of
    // side 1 fills the square screen.
    SheetOnScreen() {
        Spawn(R"({"position": [0, 0, -10], "components": [{"type": "Camera",
            "orthographic": true, "orthographicSize": 0.5}]})");
        const Ref<Texture> cells = New<Texture>(2, 2);
        // Point filtering keeps neighbouring cells from blending into the colours that are
        // compared.
        cells->filter = TextureFilter::Point;
        // Row 0 of a texture is its bottom row, so cells 0 and 1 are written at y = 1.
        cells->SetPixel(0, 1, Color::FromHex("FF0000"));
        cells->SetPixel(1, 1, Color::FromHex("00FF00"));
        cells->SetPixel(0, 0, Color::FromHex("0000FF"));
        cells->SetPixel(1, 0, kWhite);
        // A new material on the built-in shader, so the sheet is not put on the built-in material
        // itself.
        const Ref<Material> material = New<Material>(Material::BuiltIn(kUnlitShader)->shader);
        material->SetTexture(kMainTexture, cells);
        quad = Spawn(R"({"name": "Sheet", "components": [{"type": "MeshRenderer",
            "primitive": "Quad"}, {"type": "AnimPic", "X": 2, "Y": 2}]})");
        quad->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    }

    Handle<SceneObject> quad;
};

TEST_F(SheetOnScreen, TheCellOfCountFillsTheQuad) {
    const Handle<AnimPic> sheet = quad->GetComponent<AnimPic>();
    // Fractions are dropped: 2.5 shows cell 2 and 0.2 shows cell 0. The last case also steps
    // backwards, so the cell has to follow Count itself and not a running total.
    const std::pair<float, const char*> cells[] = {
        {1, "00FF00"}, {2.5f, "0000FF"}, {3, "FFFFFF"}, {0.2f, "FF0000"}};
    for (const auto& [count, colour] : cells) {
        sheet->Count = count;
        RunFrames(1);
        EXPECT_THAT(Pixel(32, 32), LooksLike(colour)) << count;
        // Near a corner, where a quad showing the whole sheet would give the same colour for every
        // count.
        EXPECT_THAT(Pixel(4, 60), LooksLike(colour)) << count;
    }
}

TEST_F(FrameStepped, TextureSequencesPlayTheFramesTheResourcesHaveInTheirOrder) {
    for (int n = 1; n <= 10; ++n) {
        // The width equals the frame's number, so reading a width back tells which frame is on.
        const Ref<Texture> frame = New<Texture>(n, 1);
        // Ten frames are needed to tell the orders apart: sorted as text, Fire10 would come before
        // Fire2.
        AddContent(fmt::format("ABOriginal/Fx/Fire{}.png", n), frame->EncodeToPng());
    }
    PackContent();
    const Ref<Material> material = Material::BuiltIn(kUnlitShader)->Copy();
    const Handle<TextureAnimation> frames =
        SceneObject::Create("Fire")->AddComponent<TextureAnimation>();
    RunFrames(2);
    SetGlobal("frames", frames);
    SetGlobal("material", material);
    Lua("frames:SetMaterialAnimation(material, 'ABOriginal/Fx/Fire', 10)");
    EXPECT_EQ(frames->animLength, 10);
    std::vector<int> widths;
    // Half of a 0.1 s step, so that the samples fall in the middle of frames. The first, at 0.15
    // s, sees frame 2, and frame 1 follows frame 10.
    RunSeconds(0.05);
    for (int i = 0; i < 12; ++i) {
        RunSeconds(0.1);
        widths.push_back(material->GetTexture(kMainTexture)->Width());
    }
    EXPECT_THAT(widths, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3));
}

TEST_F(FrameStepped, DissolvesApproachTheirEndAndWobblesFollowTheirUpAxis) {
    const Handle<SceneObject> object = SceneObject::Create("Card");
    const Handle<Image> image = object->AddComponent<Image>();
    // A copy, because the component writes into the material that the image holds.
    image->material = Material::BuiltIn(kUiShader)->Copy();
    const Handle<UIDissovle2> dissolve = object->AddComponent<UIDissovle2>();
    dissolve->img = image;
    dissolve->RootName = "_Dissolve";
    dissolve->StartNum = 1;
    dissolve->time = 5;
    RunFrames(1);
    // A frame keeps nine tenths of the value: 0.9 after one, and 0.9 to the 11th, about 0.31,
    // after eleven.
    EXPECT_FLOAT_EQ(image->material->GetFloat("_Dissolve"), 0.9f);
    RunFrames(10);
    EXPECT_NEAR(image->material->GetFloat("_Dissolve"), std::pow(0.9f, 11), 1e-4f);
    object->SetActive(false);
    object->SetActive(true);
    // No frame has run since the object came back, so enabling itself must write StartNum.
    EXPECT_EQ(image->material->GetFloat("_Dissolve"), 1) << "starts again";
    // Without a material of its own the image draws with the built-in one, which every plain
    // graphic shares: that one is left alone.
    image->material = nullptr;
    RunFrames(2);
    EXPECT_FALSE(Material::BuiltIn(kUiShader)->HasProperty("_Dissolve"));

    const Handle<SceneObject> leaf = SceneObject::Create("Leaf");
    leaf->SetLocalEulerAngles({0, 0, 90});  // its up is -x
    const Handle<WobblePath> wobble = leaf->AddComponent<WobblePath>();
    wobble->offset = {1, 1, 1};
    wobble->speed = kPi;
    wobble->amplitude = 2;
    // Runs to just past 0.5 s on the clock, where sin(pi * t) peaks and x is close to 1 - 2 = -1.
    // The wobble follows the clock, not the time since it was added, so the frames above must have
    // used less than 0.5 s.
    RunSeconds(0.5 - Time::Now() + 1e-4);
    EXPECT_THAT(leaf->LocalPosition(), IsNear(Vector3(1 - 2 * std::sin(Time::Now() * kPi), 1, 1)));
}

}  // namespace
}  // namespace tactics
