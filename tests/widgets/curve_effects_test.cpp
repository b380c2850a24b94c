/*
 * Checks curve-driven effects on scene objects by running the game clock and comparing poses,
 * alpha, colours, fill amounts and sorting orders with values worked out by hand. An effect's
 * object is usually created inactive, given its components and fields, and then activated, because
 * activation starts a run from those fields. Linear curves and a black-to-white gradient make the
 * expected value a simple function of elapsed time. Tolerances absorb the frame steps, while exact
 * comparisons mark values that an effect must land on.
 */
#include "widgets/curves/curve_effects.h"

#include <functional>
#include <vector>

#include "platform/render/particles.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "support/game_test.h"

namespace tactics {
namespace {

class CurveEffects : public GameTest {
protected:
    // The object is inactive before any component is added, so the fields a test sets afterwards
    // are in place when activation reads them.
    static Handle<SceneObject> Hidden(const char* name, Handle<SceneObject> parent = nullptr) {
        const Handle<SceneObject> object =
            parent ? SceneObject::Create(name, *parent) : SceneObject::Create(name);
        object->SetActive(false);
        return object;
    }

    /// Black to white over 0 to 1.
    static Ref<Gradient> Greys() {
        // With these two keys each colour channel equals the position in the sweep: a red of 0.6
        // means the sweep is at 0.6.
        const Ref<Gradient> gradient = New<Gradient>();
        gradient->keys = {{0, kBlack}, {1, kWhite}};
        return gradient;
    }

    /// A member of a group that moves x from 0 to 10 over a second, and then on to `end`.
    static Handle<UITX_TransformCurve_Reset> Member(const Handle<SceneObject>& group, float end,
                                                    bool destroys) {
        // The member is inactive in its own right, so activating the group does not start it;
        // something must still activate the member. Its second leg, begun by a reset, takes 0.5
        // seconds from 10 to `end`.
        const Handle<SceneObject> object = Hidden("Member", group);
        const Handle<UITX_TransformCurve> curve = object->AddComponent<UITX_TransformCurve>();
        curve->ispos = true;
        curve->endpos = {10, 0, 0};
        curve->timemax = 1;
        curve->psoCurve = Curve::Linear(0, 0, 1, 1);
        const Handle<UITX_TransformCurve_Reset> reset =
            object->AddComponent<UITX_TransformCurve_Reset>();
        reset->endpos1 = {end, 0, 0};
        reset->endshichang = 0.5f;
        reset->xiaohui = destroys;
        reset->isig = false;
        return reset;
    }
};

TEST_F(CurveEffects, ATransformRunWaitsItsDelayAndKeepsThePoseBeforeItsEnd) {
    const Handle<SceneObject> object = Hidden("Card");
    // A scale other than 1 would show any write by a run that only has rotation switched on.
    object->SetLocalScale({3, 3, 3});
    const Handle<UITX_TransformCurve> curve = object->AddComponent<UITX_TransformCurve>();
    curve->delay = 1;
    curve->timemax = 2;
    curve->isrota = true;
    curve->startrota = {0, 0, 10};
    curve->endrota = {0, 0, 50};
    curve->rotaZCurve = Curve::Linear(0, 0, 1, 1);
    object->SetActive(true);
    EXPECT_NEAR(object->LocalEulerAngles().z, 10, 1e-3f);
    EXPECT_THAT(object->LocalScale(), IsNear(Vector3(3))) << "scale is not driven";
    // Wipes out the start pose that activation applied. A write during the delay would bring the
    // 10 degrees back.
    object->SetLocalEulerAngles({0, 0, 0});
    RunSeconds(0.96);
    EXPECT_NEAR(object->LocalEulerAngles().z, 0, 1e-3f) << "nothing moves in the delay";
    RunSeconds(0.1);
    // `time` is the fraction of the run, not seconds: at 0.03 the angle is 10 + 40 × 0.03 = 11.2.
    EXPECT_NEAR(curve->zz, 10 + 40 * curve->time, 1e-3f);
    // Now 2.86 seconds in, short of the 3 that delay and length make together; the next step
    // passes them at 3.06.
    RunSeconds(1.8);
    EXPECT_TRUE(curve->swith);
    RunSeconds(0.2);
    EXPECT_FALSE(curve->swith);
    // The run stops on the last pose before its end. An angle of 49 is fraction 0.975, so that
    // pose may lie up to 0.05 seconds before the end.
    EXPECT_GT(object->LocalEulerAngles().z, 49);
    EXPECT_LT(object->LocalEulerAngles().z, 50) << "the pose at 1 is never applied";
}

TEST_F(CurveEffects, AGroupStartsSecondLegsAndGoesWithItsLastMember) {
    const Handle<SceneObject> group = Hidden("Group");
    const Handle<UITX_CurveDestroy> destroyer = group->AddComponent<UITX_CurveDestroy>();
    for (float end : {20.0f, 30.0f, 40.0f}) {
        destroyer->sons.Add(Member(group, end, true));
    }
    group->SetActive(true);
    destroyer->UITX_sonsReset_true();
    RunSeconds(1.2);
    const Handle<SceneObject> first = destroyer->sons[0]->Owner();
    // The first leg ended after 1 second on a pose just short of 10, hence the tolerance.
    EXPECT_NEAR(first->LocalPosition().x, 10, 0.3f);
    EXPECT_EQ(destroyer->size, 3);

    destroyer->UITX_sonsReset_false();
    EXPECT_EQ(destroyer->sons[0]->savemaxtime, 1) << "saved before the first reset";
    RunSeconds(0.25);
    // From 10 to 20, 14.4 is 0.44 of the way, or 0.22 of the leg's 0.5 seconds, slightly behind
    // the 0.25 that have run.
    EXPECT_NEAR(first->LocalPosition().x, 14.4f, 0.3f) << "its first frame waits";
    // Makes 0.55 seconds in all, past the end of the second legs. Handles to destroyed objects
    // then test false.
    RunSeconds(0.3);
    EXPECT_FALSE(first);
    EXPECT_FALSE(group);

    // A group whose members went their own ways still switches the ones left.
    const Handle<SceneObject> mixed = Hidden("Mixed");
    const Handle<UITX_CurveDestroy> parts = mixed->AddComponent<UITX_CurveDestroy>();
    parts->sons.Add(Member(mixed, 20, true));
    parts->sons.Add(Member(mixed, 20, false));
    mixed->SetActive(true);
    // These members have had no first run and are still inactive, so this call alone has to get
    // their second legs going.
    parts->UITX_sonsReset_false();
    RunSeconds(0.6);
    ASSERT_FALSE(parts->sons[0]);
    EXPECT_FALSE(parts->sons[1]->Owner().IsActiveSelf());
    // The first entry of `sons` is now a dead handle, which the call must pass over to reach the
    // second.
    parts->UITX_sonsReset_true();
    EXPECT_TRUE(parts->sons[1]->Owner().IsActiveSelf());
}

// Root has no UITX_CurveDestroy, so the member that should destroy itself raises one uncaught
// error and stays, while the one that only hides itself needs no group.
TEST_F(CurveEffects, ASecondLegWithoutAGroupCannotDestroyItselfButPutsItBack) {
    const Handle<SceneObject> root = SceneObject::Create("Root");
    const Handle<UITX_TransformCurve_Reset> lone = Member(root, 20, true);
    lone->Owner().SetActive(true);
    lone->TXTransformCurveReset();  // before its first frame
    RunSeconds(0.6);
    EXPECT_EQ(TakeUncaughtCount(), 1) << "destroying itself needs the group above";
    EXPECT_TRUE(lone);
    EXPECT_TRUE(root);

    const Handle<UITX_TransformCurve_Reset> back = Member(root, 20, false);
    SceneObject& object = back->Owner();
    object.SetActive(true);
    RunSeconds(1.2);
    // Called after the first leg is over. When the second one ends, the object hides itself and
    // the curve gets its first-leg start, end and length back.
    back->TXTransformCurveReset();
    RunSeconds(0.6);
    EXPECT_FALSE(object.IsActiveSelf());
    const Handle<UITX_TransformCurve> curve = object.GetComponent<UITX_TransformCurve>();
    EXPECT_THAT(curve->startpos, IsNear(Vector3(0)));
    EXPECT_THAT(curve->endpos, IsNear(Vector3(10, 0, 0)));
    EXPECT_EQ(curve->timemax, 1);
    // Activating again applies the restored start pose at once, without a frame in between.
    object.SetActive(true);
    EXPECT_THAT(object.LocalPosition(), IsNear(Vector3(0))) << "ready for its first run";
}

TEST_F(CurveEffects, AGroupFadeHoldsItsAlphaForTheDelayOnTheRunClock) {
    const Handle<SceneObject> object = Hidden("Fade");
    const Handle<CanvasGroup> group = object->AddComponent<CanvasGroup>();
    const Handle<UITX_GroupCurve> fade = object->AddComponent<UITX_GroupCurve>();
    // Only the held alpha and the curve are set here, so the delay and the speed of the clock are
    // the component's defaults.
    fade->alpha = 0.25f;
    fade->curve = Curve::Linear(0, 0.5f, 1, 1);
    object->SetActive(true);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    RunSeconds(0.04);
    // Worked from the fade's own clock, of which the first 0.2 is the delay: at 0.3 the curve is
    // read at 0.1, giving 0.5 + 0.5 × 0.1 = 0.55.
    EXPECT_NEAR(group->alpha, 0.5f + 0.5f * (fade->time - 0.2f), 1e-4f);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "holds the curve's end";
}

TEST_F(CurveEffects, GradientTargetsShareOneClock) {
    const Handle<SceneObject> object = Hidden("Label");
    const Handle<Image> image = object->AddComponent<Image>();
    const Handle<Text> text = SceneObject::Create("Text", *object)->AddComponent<Text>();
    object->AddComponent<Text>();
    const Handle<TX_Gradient> gradient = object->AddComponent<TX_Gradient>();
    gradient->gradient = Greys();
    gradient->sweep = 1;
    gradient->image = gradient->text = true;
    object->SetActive(true);
    // Image and text each add the frame's time to the one clock, so 0.3 seconds move it by 0.6.
    RunSeconds(0.3);
    EXPECT_NEAR(image->color.r, 0.6f, 0.05f) << "both advance the clock";
    // At double speed the sweep of 1 is over after about 0.5 seconds. The image finishes and the
    // clock goes back to the start for the text.
    RunSeconds(0.25);
    EXPECT_FALSE(gradient->isimage);
    EXPECT_TRUE(gradient->istext);
    // With one target left the clock runs at normal speed again, so this takes the text to about
    // the middle of its sweep.
    RunSeconds(0.5);
    EXPECT_NEAR(gradient->text1->color.r, 0.5f, 0.05f) << "the text runs on alone, from the start";
    RunSeconds(0.6);
    EXPECT_FALSE(gradient->istext);

    const Handle<SceneObject> bar = Hidden("Bar");
    const Handle<Image> fill = bar->AddComponent<Image>();
    const Handle<UITX_imageGradient> sweep = bar->AddComponent<UITX_imageGradient>();
    sweep->gradient = Greys();
    sweep->delaytime = 0.2f;
    sweep->maxTime = 1;
    sweep->isFillAmount = true;
    bar->SetActive(true);
    EXPECT_EQ(fill->fillAmount, 0);
    RunSeconds(0.2);
    EXPECT_EQ(fill->color, kBlack);
    // The delay is over, so half a second of a sweep lasting 1 fills half the bar. The grey
    // gradient makes the colour equal to the fill.
    RunSeconds(0.5);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.03f);
    EXPECT_NEAR(fill->color.g, fill->fillAmount, 1e-4f);
    // Runs to 1.7 seconds, beyond the 1.2 of delay and sweep. Unlike a transform run, this one
    // must land exactly on its end.
    RunSeconds(1);
    EXPECT_EQ(fill->fillAmount, 1);

    // In text mode too an enable empties the object's image, which then stays so.
    const Handle<SceneObject> label = Hidden("Label");
    const Handle<Image> back = label->AddComponent<Image>();
    const Handle<Text> caption = label->AddComponent<Text>();
    const Handle<UITX_imageGradient> words = label->AddComponent<UITX_imageGradient>();
    words->gradient = Greys();
    words->maxTime = 1;
    words->isFillAmount = words->istext = true;
    label->SetActive(true);
    EXPECT_EQ(back->fillAmount, 0);
    RunSeconds(0.5);
    EXPECT_EQ(back->fillAmount, 0);
    EXPECT_NEAR(caption->color.g, 0.5f, 0.03f);

    // A template without a gradient has the empty one: white.
    const Handle<SceneObject> plain = Hidden("Plain");
    // Starts black so that the white below can only come from the effect.
    plain->AddComponent<Image>()->color = kBlack;
    plain->AddComponent<TX_Gradient>()->image = true;
    plain->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(plain->GetComponent<Image>()->color, kWhite);
}

// Each case leaves out one thing that its effect depends on, and the first frame must raise at
// least one uncaught error. The exact number is left open.
TEST_F(CurveEffects, WhatTheTemplateMustSupplyIsReportedWhenMissing) {
    const std::vector<std::function<void(SceneObject&)>> lacking = {
        [](SceneObject& object) { object.AddComponent<UITX_GroupCurve>(); },
        [](SceneObject& object) { object.AddComponent<UITX_imageGradient>(); },
        [](SceneObject& object) {
            // The image is supplied, so the missing Text is what this case tests.
            object.AddComponent<Image>();
            object.AddComponent<UITX_imageGradient>()->istext = true;
        },
        [](SceneObject& object) { object.AddComponent<TX_Gradient>()->text = true; },
        [](SceneObject& object) { object.AddComponent<TX_Gradient>()->mesh = true; },
        [](SceneObject& object) { object.AddComponent<UITX_TransformCurve_Reset>(); },
        [](SceneObject& object) { object.AddComponent<UITX_manageLayer>()->txs.Add(nullptr); },
    };
    for (size_t i = 0; i < lacking.size(); ++i) {
        const Handle<SceneObject> object = Hidden("Effect");
        lacking[i](*object);
        object->SetActive(true);
        RunFrames(1);
        EXPECT_GT(TakeUncaughtCount(), 0) << "case " << i;
    }
}

TEST_F(CurveEffects, ScaleRunsEndAtTheirLengthAndLayersRiseOnce) {
    const Handle<SceneObject> object = Hidden("Pop");
    object->SetLocalScale({2, 2, 2});
    const Handle<Transform_Curve> pop = object->AddComponent<Transform_Curve>();
    // The curve multiplies the scale the object had: halfway it is 0.75, giving 2 × 0.75 = 1.5,
    // and at the end 1.5, giving 3.
    pop->scale = Curve::Linear(0, 0, 1, 1.5f);
    pop->t = 0.5f;
    object->SetActive(true);
    RunSeconds(0.25);
    EXPECT_NEAR(object->LocalScale().x, 1.5f, 0.1f);
    RunSeconds(0.3);
    EXPECT_FALSE(pop->isop);
    // The clock returns to 0 at the end, yet the object keeps the final scale.
    EXPECT_EQ(pop->time, 0);
    EXPECT_THAT(object->LocalScale(), IsNear(Vector3(3)));

    const Handle<SceneObject> effect = Hidden("Effect");
    const Handle<SceneObject> spark = Hidden("Spark", effect);
    spark->AddComponent<ParticleSystem>()->sortingOrder = 7;
    const Handle<UITX_OrderinLayer> layers = effect->AddComponent<UITX_OrderinLayer>();
    const Handle<UITX_manageLayer> manager = effect->AddComponent<UITX_manageLayer>();
    manager->txs.Add(layers);
    effect->SetActive(true);
    // The same layers are also listed in the manager, so a raise could be counted twice. Spark is
    // itself inactive and must still be raised, then lowered again when the effect is deactivated.
    layers->EffectLayer_true();
    EXPECT_EQ(spark->GetComponent<ParticleSystem>()->sortingOrder, 8) << "not 9";
    effect->SetActive(false);
    EXPECT_EQ(spark->GetComponent<ParticleSystem>()->sortingOrder, 7);

    // A spark that has played out and gone leaves the others to be raised.
    const Handle<SceneObject> burst = Hidden("Burst");
    const Handle<SceneObject> gone = Hidden("Gone", burst);
    gone->AddComponent<ParticleSystem>();
    const Handle<SceneObject> kept = Hidden("Kept", burst);
    kept->AddComponent<ParticleSystem>()->sortingOrder = 3;
    const Handle<UITX_OrderinLayer> order = burst->AddComponent<UITX_OrderinLayer>();
    burst->SetActive(true);
    // Destroyed after the burst was activated and before the raise, so the raise meets a particle
    // system that is no longer there.
    gone->DestroyNow();
    order->EffectLayer_true();
    EXPECT_EQ(kept->GetComponent<ParticleSystem>()->sortingOrder, 4);
}

TEST_F(CurveEffects, DelayedChildrenShowAfterTheirDelayUnlessHiddenFirst) {
    const Handle<SceneObject> object = Hidden("Reward");
    const Handle<SceneObject> glow = SceneObject::Create("Glow", *object);
    const Handle<SceneObject> related = SceneObject::Create("Related");
    const Handle<UITX_SonDelay> delay = object->AddComponent<UITX_SonDelay>();
    delay->sonTX = glow;
    delay->relevanceGO = related;
    delay->sonDelay = 0.5f;
    delay->setoffFalse = true;
    // Both targets were active until now; activation hides them and starts the delay of 0.5
    // seconds.
    object->SetActive(true);
    EXPECT_FALSE(glow->IsActiveSelf());
    RunSeconds(0.3);
    // Deactivating drops the pending show and activating starts a new delay. The old show was due
    // at 0.5 seconds, so the check at 0.6 would catch it; the new one comes at 0.8.
    object->SetActive(false);
    object->SetActive(true);
    RunSeconds(0.3);
    EXPECT_FALSE(related->IsActiveSelf()) << "the first pending show was dropped";
    RunSeconds(0.25);
    EXPECT_TRUE(glow->IsActiveSelf());
    EXPECT_TRUE(related->IsActiveSelf());

    // Added to an active object, it is enabled at once with no target and switches itself off, so
    // it has to be enabled again once `setact` is set.
    const Handle<UITX_SetAct> switcher = object->AddComponent<UITX_SetAct>();
    EXPECT_FALSE(switcher->IsEnabled()) << "nothing to switch";
    switcher->setact = related;
    switcher->SetEnabled(true);
    object->SetActive(false);
    EXPECT_FALSE(related->IsActiveSelf());
}

}  // namespace
}  // namespace tactics
