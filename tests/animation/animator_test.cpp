/*
 * Plays small clips on a hero with one child through an Animator and checks the pose, the state
 * information, the event calls and the log that result. The fixture's constructor writes clips and
 * a controller into the package as JSON, then spawns the hero that uses them. Tests of exact times
 * call Update by hand, while those about activation or logging enable the animator and use
 * RunFrames, where a frame lasts 0.02 s. Clip events call Emit on the hero's particle system, so
 * its particle count shows which events have fired.
 */
#include "platform/animation/animator.h"

#include "platform/assets/package.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/particles.h"
#include "support/game_test.h"

namespace tactics {
namespace {

/// A hero whose arm rises over a second, and a controller that steers it: "Rest" is the default,
/// "go" leads to "Rise", a "speed" above 2 to "Run", and "Rise" goes on to "Fade" at its end.
class Animators : public GameTest {
protected:
    Animators() {
        // The tangents of 10 match the slope between the two position keys, so x is simply 10
        // times the seconds played. The flag and activity curves change between 0.4 and 0.6 s and
        // between 0.8 and 0.9 s, which the tests avoid by sampling at 0.25, 0.75 and 0.95 s.
        AddToPackage("Anim/Rise.anim", R"({"curves": [
            {"path": "Arm", "field": "localPosition.x", "curve": {"keys": [[0, 0, 10, 10], [1, 10, 10, 10]]}},
            {"path": "Arm", "component": "SpriteRenderer", "field": "flipX", "curve": {"keys": [[0.4, 0, 0, 0], [0.6, 1, 0, 0]]}},
            {"path": "Arm", "field": "active", "curve": {"keys": [[0.8, 1, 0, 0], [0.9, 0, 0, 0]]}}],
            "events": [{"time": 0.5, "functionName": "Emit", "parameter": 3}]})");
        // The length of Run is 0.5 s, set by its last key, so normalised time runs twice as fast
        // as seconds.
        AddToPackage("Anim/Run.anim", R"({"loop": true, "curves": [
            {"path": "Arm", "field": "localPosition.y", "curve": {"keys": [[0, 0, 4, 4], [0.5, 2, 4, 4]]}}],
            "events": [{"time": 0.25, "functionName": "Emit", "parameter": 1}]})");
        AddToPackage("Anim/Fade.anim", R"({"curves": [
            {"path": "Arm", "field": "localPosition.x", "curve": {"keys": [[0, 100, 0, 0], [1, 100, 0, 0]]}}]})");
        // The transition to "Run" has no "from" and so applies in any state. "calm" defaults to
        // true so that a test can tell a reset parameter from one that kept its changed value.
        AddToPackage("Anim/Hero.controller", R"({
            "parameters": [{"name": "go", "type": "Trigger"}, {"name": "speed", "type": "Int"},
                           {"name": "calm", "type": "Bool", "defaultValue": 1}],
            "layers": [{"name": "Base", "defaultState": "Rest", "states": [
                {"name": "Rest"}, {"name": "Rise", "motion": "Rise.anim"},
                {"name": "Run", "motion": "Run.anim"}, {"name": "Fade", "motion": "Fade.anim"}],
                "transitions": [
                {"from": "Rest", "to": "Rise", "conditions": [{"parameter": "go", "mode": "If"}]},
                {"to": "Run", "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 2}]},
                {"from": "Rise", "to": "Fade", "hasExitTime": true, "exitTime": 1, "duration": 0.5}]}]})");
        hero = Spawn(R"({"name": "Hero", "components": [
            {"type": "Animator", "runtimeAnimatorController": "Anim/Hero.controller"},
            {"type": "ParticleSystem", "playOnAwake": false}],
            "children": [{"name": "Arm", "components": [{"type": "SpriteRenderer"}]}]})");
        animator = hero->GetComponent<Animator>();
        arm = hero->Find("Arm");
        sparks = hero->GetComponent<ParticleSystem>();
        // Disabled so that the tests' own Update calls are what moves time; a test that wants the
        // frame loop to drive the animator has to enable it again.
        animator->SetEnabled(false);
    }

    AnimatorStateInfo State() const { return animator->GetCurrentAnimatorStateInfo(0); }

    Handle<SceneObject> hero;
    Handle<SceneObject> arm;
    Handle<Animator> animator;
    Handle<ParticleSystem> sparks;
};

TEST_F(Animators, ClipsKeyNumbersFlagsAndActivityAndCallHandlersByName) {
    animator->Play("Rise", 0, 0);
    animator->Update(0.25f);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 2.5f);
    EXPECT_FALSE(arm->GetComponent<SpriteRenderer>()->flipX);
    EXPECT_EQ(sparks->ParticleCount(), 0);

    // The clip is now at 0.75 s: past the event at 0.5 and the flip at 0.6, but before the
    // activity curve starts to change at 0.8.
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 7.5f);
    EXPECT_TRUE(arm->GetComponent<SpriteRenderer>()->flipX);
    EXPECT_EQ(sparks->ParticleCount(), 3) << "the event at 0.5 s called Emit(3)";
    EXPECT_TRUE(arm->IsActiveSelf());

    // At 0.95 s the arm is switched off, yet the state plays on, because the animator sits on the
    // hero and not on the arm.
    animator->Update(0.2f);
    EXPECT_FALSE(arm->IsActiveSelf());
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.95f);
}

TEST_F(Animators, NormalisedTimeGrowsPastOneAndLoopsRepeatTheirEvents) {
    animator->Play("Run");
    // One long step of 1.6 s covers 3.2 passes of 0.5 s. The pose is taken 0.1 s into the fourth
    // pass, giving y = 4 * 0.1 = 0.4, and the event has come up at 0.25, 0.75 and 1.25 s; the next
    // is due at 1.75.
    animator->Update(1.6f);
    EXPECT_TRUE(State().IsName("Run"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 3.2f);
    EXPECT_TRUE(State().loop);
    EXPECT_NEAR(arm->LocalPosition().y, 0.4f, 1e-4) << "the pose wraps";
    EXPECT_EQ(sparks->ParticleCount(), 3) << "once in each of the passes so far";
}

TEST_F(Animators, AnUpdateByZeroTakesAPendingTriggerOnce) {
    EXPECT_TRUE(State().IsName("Rest"));
    animator->SetTrigger("go");
    // A step of no length still evaluates transitions, so the state changes at once and the new
    // one starts at time 0.
    animator->Update(0);
    EXPECT_TRUE(State().IsName("Rise"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0);

    // A state can be named with its layer in front. Had the trigger still been set, the next
    // update would lead from "Rest" to "Rise" again.
    animator->Play("Base.Rest");
    animator->Update(0);
    EXPECT_TRUE(State().IsName("Base.Rest")) << "the trigger was used up";

    animator->SetInteger("speed", 3);
    animator->Update(0);
    EXPECT_TRUE(State().IsName("Run")) << "from any state";
    // "speed" is still 3, so the condition holds on this update too. A normalised time above 0
    // shows that the state kept playing and was not restarted.
    animator->Update(0.1f);
    EXPECT_TRUE(State().IsName("Run")) << "not into itself again";
    EXPECT_GT(State().normalizedTime, 0);
}

TEST_F(Animators, AnExitTimeFadesIntoTheNextState) {
    animator->Play("Rise");
    // At 0.9 the exit time of 1 is not reached; the next 0.1 s reaches it and begins the blend.
    animator->Update(0.9f);
    EXPECT_FALSE(animator->IsInTransition(0));
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Fade"));

    // The blend lasts 0.5 s, so 0.25 s is half of it. Rise holds its last x of 10 and Fade gives
    // 100, hence 10 + (100 - 10) / 2 = 55.
    animator->Update(0.25f);
    EXPECT_NEAR(arm->LocalPosition().x, 55, 1e-3) << "half way from the end of Rise to Fade";
    animator->Update(0.25f);
    EXPECT_TRUE(State().IsName("Fade"));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 100);
}

TEST_F(Animators, ReactivationStartsOverUnlessTheStateIsKept) {
    animator->SetEnabled(true);
    // Set away from its default so that the check after reactivation shows that parameters are
    // reset along with the state.
    animator->SetBool("calm", false);
    animator->Play("Run");
    RunFrames(5);
    hero->SetActive(false);
    hero->SetActive(true);
    EXPECT_TRUE(State().IsName("Rest"));
    EXPECT_TRUE(animator->GetBool("calm"));

    animator->keepStateOnDisable = true;
    animator->Play("Run");
    RunFrames(5);
    hero->SetActive(false);
    hero->SetActive(true);
    EXPECT_TRUE(State().IsName("Run"));
    // 0.1 s of a clip of 0.5 s is 0.2 in normalised time, so the position within the state
    // survived as well as the state itself.
    EXPECT_NEAR(State().normalizedTime, 0.2f, 1e-4) << "five frames of 0.02 s";
}

TEST_F(Animators, AClipThatSwitchesItsOwnObjectOffAndOnStartsOverAfterThePose) {
    // Two curves of the hero's own activity, the first off and the second on again, in the
    // middle of the pose that the clip's binding is setting, with more of the pose to come.
    AddToPackage("Anim/Blink.anim", R"({"curves": [
        {"path": "", "field": "active", "curve": {"keys": [[0, 0, 0, 0]]}},
        {"path": "", "field": "active", "curve": {"keys": [[0, 1, 0, 0]]}},
        {"path": "Arm", "field": "localPosition.x", "curve": {"keys": [[0, 7, 0, 0]]}}]})");
    AddToPackage("Anim/Blink.controller", R"({"layers": [{"name": "Base", "defaultState": "Blink",
        "states": [{"name": "Blink", "motion": "Blink.anim"}]}]})");
    animator->runtimeAnimatorController =
        Service<Package>().Load<AnimatorController>("Anim/Blink.controller");
    animator->SetEnabled(true);
    // Switching the hero off and on restarts its animator while that animator is still writing the
    // pose. The arm's x of 7 comes from the last curve, so it shows that the rest of the pose was
    // still applied, and the empty log that nothing complained.
    RunFrames(3);
    EXPECT_TRUE(hero->IsActiveSelf());
    EXPECT_EQ(State().name, "Blink");
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 7);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Animators, AnEventWhoseArgumentSuitsNoMethodIsAWarning) {
    AddToPackage("Anim/Odd.anim", R"({"length": 1, "events": [
        {"time": 0.1, "functionName": "Emit", "parameter": "lots"},
        {"time": 0.2, "functionName": "Emit", "parameter": 2}]})");
    AddToPackage("Anim/Odd.controller", R"({"layers": [{"name": "Base", "defaultState": "Odd",
        "states": [{"name": "Odd", "motion": "Odd.anim"}]}]})");
    animator->runtimeAnimatorController =
        Service<Package>().Load<AnimatorController>("Anim/Odd.controller");
    animator->SetEnabled(true);
    // 0.4 s passes both events. The text argument fits no Emit and gives the one warning, while
    // the later event still emits its 2 particles.
    RunFrames(20);
    EXPECT_EQ(sparks->ParticleCount(), 2);
    EXPECT_EQ(TakeLog(),
              "nothing on \"Hero\" has the method \"Emit\" that an animation event names\n");
}

TEST_F(Animators, UnknownNamesAreWarningsAndAMissingLayerIsAnError) {
    animator->Play("Dance");
    // "speed" exists but is an Int, so this takes a different warning from that for an unknown
    // name. None of these calls throws, and a read of an unknown integer gives 0.
    animator->SetTrigger("speed");
    EXPECT_EQ(animator->GetInteger("nothing"), 0);
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("no state \"Dance\""));
    EXPECT_THAT(log, HasSubstr("\"speed\" of the animator of \"Hero\" is no trigger"));
    EXPECT_THAT(log, HasSubstr("no parameter \"nothing\""));
    EXPECT_TRUE(State().IsName("Rest"));
    // Made a Lua global so that the call can fail inside a script. Layers count from 0 and the
    // controller has one, so index 1 is already out of range.
    SetGlobal("animator", animator);
    EXPECT_THAT(LuaError("animator:GetCurrentAnimatorStateInfo(1)"), HasSubstr("no layer 1"));
}

}  // namespace
}  // namespace tactics
