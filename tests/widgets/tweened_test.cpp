/*
 * Checks the components that tween positions, colours, alphas, rotations and material values when
 * shown or when told to. Most cases set up a hidden object, show it, advance simulated time and
 * sample the animated value at a moment where its curve gives a known number. Hiding and showing
 * again in the middle separates the tweens that die with a disable from those that live on.
 * Several cases sample at absolute times from Time::Now, so that small overruns of earlier steps
 * do not add up.
 */
#include "widgets/tweened/tweened.h"

#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/time.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"
#include "support/game_test.h"

namespace tactics {
namespace {

class Tweened : public GameTest {
protected:
    /// An inactive object, to be set up as a template would be and then shown.
    static Handle<SceneObject> Hidden(const char* name) {
        // Created active and then switched off, so components added afterwards are not enabled
        // until the test has filled in their fields.
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->SetActive(false);
        return object;
    }
};

TEST_F(Tweened, AShowMoveJumpsToItsStartAfterTheDelayThenMovesOneAxis) {
    const Handle<SceneObject> object = Hidden("Panel");
    object->SetLocalPosition({9, 9, 9});
    const Handle<UIDoTweenVisible> show = object->AddComponent<UIDoTweenVisible>();
    // Only y is tweened, but the start position is applied to all three axes; the EndPos values
    // for x and z go unused.
    show->CurDoTweenType = DoTweenVisible::LocalMoveY;
    show->Delay = 0.5f;
    show->Duration = 1;
    show->StartPos = {1, 2, 3};
    show->EndPos = {7, 8, 9};
    show->EaseType = Ease::Linear;
    show->KillAtDisable = true;
    object->SetActive(true);
    RunSeconds(0.3);
    EXPECT_THAT(object->LocalPosition(), IsNear(Vector3(9, 9, 9)));
    // Hidden during the delay: the start tween lives on and still starts the main one.
    object->SetActive(false);
    // 0.3 + 0.21 seconds is just past the delay of 0.5, so the move has begun; the tolerance
    // covers its first 0.01 seconds.
    RunSeconds(0.21);
    EXPECT_THAT(object->LocalPosition(), IsNear(Vector3(1, 2, 3), 0.1f));
    RunSeconds(0.5);
    // Halfway through a linear second, y lies midway between 2 and 8.
    EXPECT_NEAR(object->LocalPosition().y, 5, 0.1f);
    EXPECT_THAT(Vector2(object->LocalPosition().x, object->LocalPosition().z),
                IsNear(Vector2(1, 3)));
    RunSeconds(1);
    EXPECT_THAT(object->LocalPosition(), IsNear(Vector3(1, 8, 3)));

    // A disable kills the main tween where it stands.
    object->SetActive(false);
    object->SetActive(true);
    // Half of this second is the delay again, so the disable that follows meets the main tween
    // halfway.
    RunSeconds(1.0);
    object->SetActive(false);
    const float y = object->LocalPosition().y;
    RunSeconds(1);
    // The earlier disable came before the main tween existed and stopped nothing; this one stops y
    // where it is.
    EXPECT_FLOAT_EQ(object->LocalPosition().y, y);
    EXPECT_FALSE(show->CurTween.IsAlive());
}

TEST_F(Tweened, EaseNoneFollowsTheTemplatesCurveOrTheDefault) {
    const Ref<Curve> steep = New<Curve>();
    // The keys run from time 0 to 1 and already reach the value 1 at half time, which no default
    // ease would do.
    steep->keys = {{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}};
    for (const bool hasCurve : {true, false}) {
        const Handle<SceneObject> object = Hidden("Fade");
        const Handle<UIDoTweenVisible> show = object->AddComponent<UIDoTweenVisible>();
        show->CurDoTweenType = DoTweenVisible::DoFade;
        show->StartAlpha = 0;
        show->EndAlpha = 1;
        show->Duration = 1;
        show->EaseCurve = hasCurve ? steep : nullptr;
        object->SetActive(true);
        RunFrames(2);
        RunSeconds(0.5);
        // EaseType is left alone, so the curve decides if there is one. Without it the fade
        // follows OutQuad, which gives 1 - 0.5 * 0.5 = 0.75 at the middle.
        const float expected = hasCurve ? 1 : Eased(Ease::OutQuad, 0.5f);
        EXPECT_NEAR(object->GetComponent<CanvasGroup>()->alpha, expected, 0.03f) << hasCurve;
    }
}

TEST_F(Tweened, FadesKeepOneGroupAndTwEnableFadesOnceForTwoQuickEnables) {
    const Handle<SceneObject> panel = Hidden("Panel");
    const Handle<UIDofade> fade = panel->AddComponent<UIDofade>();
    fade->EndAlpha = 0.5f;
    fade->Duration = 0.4f;
    // Repeated enabling must reuse the CanvasGroup; a second one would show up in the count below.
    for (int i = 0; i < 5; ++i) {
        panel->SetActive(true);
        RunFrames(2);
        panel->SetActive(false);
    }
    panel->SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(panel->GetComponents<CanvasGroup>().size(), 1u);
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0.5f);

    const Handle<SceneObject> icon = Hidden("Icon");
    const Handle<Image> image = icon->AddComponent<Image>();
    icon->AddComponent<TwEnable>()->alhpa = 0.8f;
    icon->SetActive(true);
    EXPECT_EQ(image->color.a, 0);
    RunSeconds(0.06);
    icon->SetActive(false);
    icon->SetActive(true);
    // 0.06 + 0.08 = 0.14 seconds after the first enable but only 0.08 after the second. A visible
    // alpha therefore means that the first start survived the disable and the second did not reset
    // it.
    RunSeconds(0.08);
    EXPECT_GT(image->color.a, 0) << "the fade starts 0.12 s after the first enable";
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);

    const Handle<SceneObject> flash = Hidden("Flash");
    flash->AddComponent<Image>()->color = Color{1, 0, 0, 0.7f};
    flash->AddComponent<FadeIn>();
    flash->SetActive(true);
    EXPECT_EQ(flash->GetComponent<Image>()->color.a, 0);
    RunFrames(2);
    // The alpha returns to the image's own 0.7, not to 1, so the colour is remembered before it is
    // made transparent.
    EXPECT_EQ(flash->GetComponent<Image>()->color, (Color{1, 0, 0, 0.7f}));
}

TEST_F(Tweened, ColourSweepsRunOverTheSubtreeAndSnapBack) {
    const Handle<SceneObject> root = Hidden("Face");
    root->AddComponent<Image>()->color = Color::FromHex("FF0000");
    const Handle<SceneObject> child = SceneObject::Create("Child", *root);
    child->AddComponent<Image>()->color = Color::FromHex("00FF00");
    const Handle<UIHidToShow> sweep = root->AddComponent<UIHidToShow>();
    sweep->FromColor = kClear;
    sweep->duration = 0.5f;
    sweep->EaseType = Ease::Linear;
    root->SetActive(true);
    // The root's own image is collected along with the child's.
    EXPECT_EQ(sweep->Images.Count(), 2);
    EXPECT_EQ(child->GetComponent<Image>()->color, kClear);
    RunSeconds(0.25);
    // Half of the way from clear to full green. Each image runs to its own colour, so one sweep
    // serves both.
    EXPECT_NEAR(child->GetComponent<Image>()->color.g, 0.5f, 0.05f);
    RunSeconds(0.5);
    EXPECT_EQ(root->GetComponent<Image>()->color, Color::FromHex("FF0000"));

    sweep->IsPlayForworld = false;  // read once, at the collection
    sweep->PlayTween();
    RunSeconds(0.25);
    // Clearing the flag has no effect by now: the sweep still runs from clear to the image's
    // colour, and alpha is at half.
    EXPECT_NEAR(child->GetComponent<Image>()->color.a, 0.5f, 0.05f);
    // Ends the running sweeps so that the colour checked next comes from PlayTweenBack alone,
    // which sets it without a frame passing.
    KillTweens(*child->GetComponent<Image>());
    KillTweens(*root->GetComponent<Image>());
    sweep->PlayTweenBack();
    EXPECT_EQ(child->GetComponent<Image>()->color, Color::FromHex("00FF00"));
}

TEST_F(Tweened, TheCubeTurnsAQuarterAndIgnoresCallsWhileTurning) {
    const Handle<SceneObject> pivot = SceneObject::Create("Pivot");
    const auto face = [&](const char* name) {
        const Handle<SceneObject> side = SceneObject::Create(name, *pivot);
        side->AddComponent<Image>();
        // Both faces need their UIHidToShow set for control from outside before the cube works
        // with them.
        side->AddComponent<UIHidToShow>()->MgtContrle = true;
        return side;
    };
    const Handle<SceneObject> front = face("Front");
    const Handle<SceneObject> next = face("Next");
    const Handle<UIMagicCube> cube = pivot->AddComponent<UIMagicCube>();
    cube->RotPoint = pivot;
    cube->SleGo = front;
    cube->go = next;
    cube->LeftV3 = {-1, 0, 0};
    cube->duration = 0.5f;
    cube->MagicCube(next, true);  // turning left: tempRight is clear
    // The incoming face is put at LeftV3 and turned by 90 degrees at once, before a frame has run;
    // the pivot then carries it round.
    EXPECT_THAT(next->LocalPosition(), IsNear(Vector3(-1, 0, 0)));
    EXPECT_NEAR(next->LocalEulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(cube->LookFace, 3);
    // SleGo and go trade places when the turn begins, not when it ends, so SleGo already names the
    // face being turned to.
    EXPECT_EQ(cube->SleGo, next.Get());
    EXPECT_EQ(cube->go, front.Get());
    RunSeconds(0.2);
    cube->MagicCube(front, false);
    EXPECT_EQ(cube->LookFace, 3) << "a turn is in progress";
    // 0.6 seconds in all, past the duration of 0.5. The pivot's forward axis ends on -x, a quarter
    // turn; the call made during the turn added nothing.
    RunSeconds(0.4);
    EXPECT_THAT(pivot->LocalRotation() * kForward, IsNear(Vector3(-1, 0, 0)));
}

TEST_F(Tweened, TweenComponentsTellALuaFunctionWhenTheFirstCompletes) {
    const Handle<SceneObject> button = Spawn(R"({"name": "Button", "components": [
        {"type": "TweenAnimation", "field": "localPosition.x", "to": [10], "duration": 0.2,
         "playsOnWake": false},
        {"type": "TweenAnimation", "field": "localScale.x", "to": [2], "duration": 0.4,
         "playsOnWake": false}]})");
    SetGlobal("button", button);
    Lua("ended = 0 "
        "tweens = Game.UIUseDotween.AddEnent_Complete(button, function() ended = ended + 1 end)");
    const Handle<UIUseDotween> tweens = button->GetComponent<UIUseDotween>();
    // The call from Lua added the component to the button and gathered both of its animations.
    EXPECT_EQ(tweens->AllTweenAni.Count(), 2);
    Lua("tweens:OnClick()");
    RunSeconds(0.5);
    // The animations last 0.2 and 0.4 seconds and both are over, yet the function ran once.
    EXPECT_EQ(Eval<int>("ended"), 1);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 2);
    Lua("tweens:OnClick()");
    EXPECT_FALSE(tweens->isIn) << "two clicks bring it back";
    tweens->PlayTweenBackwards();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(button->LocalPosition().x, 0);

    // Looking at nothing is a template fault, reported while the look lasts.
    tweens->CanLookAt = true;
    tweens->PlayTweenForwards();
    RunFrames(1);
    EXPECT_GT(TakeUncaughtCount(), 0);
}

TEST_F(Tweened, ThreeDotsAppearInTurnAndHideTogether) {
    const Handle<SceneObject> spinner = Hidden("Loading");
    const Handle<UILoadDot> dots = spinner->AddComponent<UILoadDot>();
    std::vector<Handle<Image>> images;
    // Each dot starts transparent and at depth 5, so that a change made by the component can be
    // told from the setup.
    for (Handle<SceneObject>* dot : {&dots->Dot1, &dots->Dot2, &dots->Dot3}) {
        *dot = SceneObject::Create("Dot", *spinner);
        (*dot)->SetLocalPosition({0, 0, 5});
        images.push_back((*dot)->AddComponent<Image>());
        images.back()->color.a = 0;
    }
    spinner->SetActive(true);
    const auto shown = [&] {
        std::string seen;
        for (const Handle<Image>& image : images) {
            seen += image->color.a == 1 ? '1' : '0';
        }
        return seen;
    };
    std::vector<std::string> seen;
    for (double at : {0.1, 0.6, 1.1, 1.6, 2.1, 2.6}) {
        // Steps to an absolute time just after each sampling point; the moments lie 0.5 seconds
        // apart, one change each.
        RunSeconds(at - Time::Now() + 0.005);
        seen.push_back(shown());
    }
    // The fourth state hides all three and the fifth starts over, so a cycle has four steps and
    // takes two seconds.
    EXPECT_THAT(seen, ElementsAre("100", "110", "111", "000", "100", "110"));
    EXPECT_EQ(dots->Dot3->LocalPosition().z, 0);
    EXPECT_EQ(dots->Dot1->LocalPosition().z, 5);
}

TEST_F(Tweened, TwentyFourSegmentsLightInTurnAndStartOverAfterTheLast) {
    // Builds a hidden spinner with children named "1" to "24", leaving out the given number; 0
    // leaves out none.
    const auto spinner = [](int missing) {
        const Handle<SceneObject> root = Hidden("Loading");
        for (int i = 1; i <= 24; ++i) {
            if (i != missing) {
                SceneObject::Create(std::to_string(i).c_str(), *root)
                    ->AddComponent<Image>()
                    ->color.a = 0;
            }
        }
        root->AddComponent<UILoadDot>()->IsAutoIcon = true;
        return root;
    };
    const Handle<SceneObject> root = spinner(0);
    root->SetActive(true);
    const auto lit = [&] {
        // Four of the 24 segments are enough to see the order: the first, two on the way and the
        // last.
        std::string seen;
        for (const char* name : {"1", "11", "21", "24"}) {
            seen += root->Find(name)->GetComponent<Image>()->color.a > 0.5f ? '1' : '0';
        }
        return seen;
    };
    std::vector<std::string> seen;
    for (double at : {0.2, 0.5, 0.8}) {
        RunSeconds(at - Time::Now());
        seen.push_back(lit());
    }
    // At 0.8 seconds the last segments are still bright while the first is lit again, so the next
    // round has begun.
    EXPECT_THAT(seen, ElementsAre("1000", "0100", "1011"));

    // A missing segment keeps its slot and stops the spinner with an error, not a shorter cycle.
    const Handle<SceneObject> broken = spinner(7);
    broken->SetActive(true);
    EXPECT_EQ(TakeUncaughtCount(), 1);
    EXPECT_EQ(broken->GetComponent<UILoadDot>()->SonList.Count(), 24);
    // Slot 6 belongs to the segment named "7": the list counts from zero, the names from one.
    EXPECT_FALSE(broken->GetComponent<UILoadDot>()->SonList[6]);
}

TEST_F(Tweened, AMaterialFloatJumpsAfterASecondAndStopsBeingCopied) {
    const Handle<SceneObject> object = SceneObject::Create("Glow");
    const Handle<Image> image = object->AddComponent<Image>();
    // A copy gives the image a material of its own, so writing the value does not touch the
    // built-in one that others share.
    image->material = Material::BuiltIn(kUiShader)->Copy();
    const Handle<UIMaterialLerpFloat> lerp = object->AddComponent<UIMaterialLerpFloat>();
    lerp->_TargetFloatName = "_Glow";
    lerp->MaterialLerpBegin();
    RunSeconds(0.9);
    // 0.9 seconds is still within the wait of a second, so nothing has been written.
    EXPECT_EQ(image->material->GetFloat("_Glow"), 0);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(lerp->_RefValue, -0.1f);
    EXPECT_FALSE(lerp->IsInitComplete);
    image->material->SetFloat("_Glow", 3);
    RunFrames(2);
    // The value set by hand survives two frames, which shows that the component has stopped
    // copying its own.
    EXPECT_EQ(image->material->GetFloat("_Glow"), 3);
    EXPECT_EQ(Material::BuiltIn(kUiShader)->GetFloat("_Glow"), 0);

    // Without a material of its own the image leaves the built-in one, everybody's, alone.
    image->material = nullptr;
    lerp->MaterialLerpBegin();
    RunSeconds(0.5);
    EXPECT_FALSE(Material::BuiltIn(kUiShader)->HasProperty("_Glow"));

    // Without an image the template is wrong, and each copy says so.
    image->DestroyNow();
    RunFrames(1);
    EXPECT_GT(TakeUncaughtCount(), 0);
}

TEST_F(Tweened, ABannerRollsEverySecondButDropsRequestsWhileRolling) {
    AddToPackage("Resources/Prefab/AdvPanel.prefab", R"({"name": "AdvPanel"})");
    AddToPackage("Resources/Prefab/ImgBaffle.prefab", R"({"name": "ImgBaffle",
        "children": [{"name": "Image", "components": [{"type": "Image"}]}]})");
    const Handle<SceneObject> banner = Spawn(R"({"name": "Banner",
        "children": [{"name": "ImgBaffle", "position": [5, 6, 7]}]})");
    // The banner already in the hierarchy; it is the first to be rolled away, so its handle is
    // kept to see it destroyed.
    const Handle<SceneObject> shown = banner->Find("ImgBaffle");
    const Handle<AdvertiseAutoMove> roll = banner->AddComponent<AdvertiseAutoMove>();
    const Ref<Sprite> first = New<Sprite>(New<Texture>(1, 1));
    const Ref<Sprite> second = New<Sprite>(New<Texture>(1, 1));
    roll->AdvSprList.Add(first);
    roll->AdvSprList.Add(second);
    RunSeconds(1.05);
    // An assertion that ends the test, since the lines below follow curPanel and CurAdv.
    ASSERT_TRUE(roll->IsRolling);
    // Keeps its own handle, because the next roll replaces curPanel and the end of the test asks
    // about this panel.
    const Handle<SceneObject> panel = roll->curPanel;
    EXPECT_EQ(roll->CurAdv->Find("Image")->GetComponent<Image>()->sprite, second);
    EXPECT_EQ(shown->Parent(), panel.Get());
    EXPECT_THAT(shown->LocalPosition(), IsNear(Vector3(5, 0, 0)))
        << "the old banner moved into the panel";
    RunSeconds(1.5);
    // A roll takes about three seconds and requests come every second, so some have arrived by
    // now, at 2.55 seconds.
    EXPECT_TRUE(roll->IsRolling) << "a request during the roll is dropped";
    RunSeconds(1.6);
    EXPECT_FALSE(roll->IsRolling);
    EXPECT_NEAR(panel->LocalPosition().x, -420, 1e-3f);
    EXPECT_EQ(roll->CurSprIndex, 1);
    EXPECT_FALSE(shown) << "the banners left behind are gone";
    RunSeconds(1);
    ASSERT_TRUE(roll->IsRolling);
    // The index wraps: after the second of two sprites comes the first.
    EXPECT_EQ(roll->CurAdv->Find("Image")->GetComponent<Image>()->sprite, first);
    RunSeconds(3.1);
    EXPECT_FALSE(panel) << "the panel before goes after the next roll";
}

TEST_F(Tweened, SlideInsAndSpinsStartOnTheirOwn) {
    const Handle<SceneObject> object = Hidden("Title");
    object->SetLocalPosition({1, 2, 3});
    const Handle<UIDoTweenLocal> slide = object->AddComponent<UIDoTweenLocal>();
    slide->CurMoveForward = DotweenLocalMoveForward::X;
    slide->StarPos = -100;
    slide->Duration = 0.5f;
    object->AddComponent<RotationHelper>()->duration = 1;
    object->GetComponent<RotationHelper>()->rotation = 90;
    object->SetActive(true);
    // The slide jumps to StarPos on x alone and moves back to where the object stood; y and z keep
    // their values.
    EXPECT_THAT(object->LocalPosition(), IsNear(Vector3(-100, 2, 3)));
    RunSeconds(0.6);
    EXPECT_THAT(object->LocalPosition(), IsNear(Vector3(1, 2, 3)));
    object->SetActive(false);
    object->SetActive(true);
    RunFrames(1);
    EXPECT_THAT(object->LocalPosition(), IsNear(Vector3(1, 2, 3))) << "once an object's life";
    // At 2.5 seconds the third one-second turn is half done, 45 of 90 degrees, so up leans equally
    // to y and z. Turns that added up would stand at 225 degrees and point the opposite way.
    RunSeconds(2.5 - Time::Now() + 0.0001);
    EXPECT_THAT(object->LocalRotation() * kUp, IsNear(Vector3(0, 0.7071f, 0.7071f), 0.05f))
        << "each turn starts again from the first pose";
}

}  // namespace
}  // namespace tactics
