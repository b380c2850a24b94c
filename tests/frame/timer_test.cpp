/*
 * Checks the timer manager and the delay components by stepping frames of exactly an eighth of a
 * second and comparing what happened in which frame. Timers are added from Lua with callbacks that
 * append a letter to a shared string; a dot is appended after each frame, so ".a." means a call in
 * the second frame. Timers carry over from one batch of frames to the next within a test, which
 * the tests on pausing, freed slots and cancelling depend on. The component tests do the same with
 * digits for on and off.
 */
#include "frame/timers/delays.h"
#include "frame/timers/timer_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/particles.h"
#include "platform/scene/time.h"
#include "support/game_test.h"

namespace tactics {
namespace {

// Eighths of a second are exact as floats.
constexpr double kTick = 0.125;

// `note` returns a function instead of writing at once, so `note'a'` can be passed as a callback
// that appends "a" when it runs.
class Timers : public GameTest {
protected:
    Timers() {
        Lua(R"(timers, calls = Game.CMgrTimer.Instance, ""
               function note(text) return function() calls = calls .. text end end)");
    }

    /// What the callbacks noted in each of the next frames, with "." between frames.
    std::string Calls(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, kTick);
            Lua("calls = calls .. '.'");
        }
        const auto calls = Eval<std::string>("calls");
        // Empties only the notes. Timers still running go on into the next batch.
        Lua("calls = ''");
        return calls;
    }
};

TEST_F(Timers, CompleteWhenDue) {
    // Each result is read frame by frame. A delay of 0.25 is two ticks, so its letter follows one
    // dot. For the elapsed time, 0.125 gives 12 and the second frame gives 20, not 25, because the
    // time is capped at the timer's 0.2. A name stays taken while its own callback runs, so adding
    // it again there works only after a Cancel.
    const struct {
        const char *name, *script, *calls;
    } cases[] = {
        {"a delay", "timers:AddDelay('a', 0.25, note'a')", ".a....."},
        {"a taken name", "timers:AddDelay('a', 0.25, note'a') timers:AddDelay('a', 0, note'b')",
         ".a....."},
        {"three repeats", "timers:AddRepeat('a', 0.125, 3, note'a')", "a.a.a...."},
        {"next frame", "timers:AddNextFrame(note'a') timers:AddNextFrame(note'b')", "ab......"},
        {"a count without a loop", "timers:LuaAdd('a', 0, 5, note'a', nil, false, false)",
         "a......"},
        {"elapsed time",
         "timers:LuaAdd('a', 0.2, 0, nil, function(t) note(math.floor(t * 100))() end, false, "
         "false)",
         "12.20....."},
        {"a frame delay",
         "local t = Game.TimerInfo('a', 0, 0, note'a', nil, false, false) t.frameDelay = 3 "
         "timers:Add(t)",
         "..a...."},
        {"a destroyed owner",
         "local o = Engine.SceneObject() timers:AddRepeat('a', 0, 0, note'a', nil, o) "
         "Engine.Destroy(o, 0.25)",
         "a.a....."},
        {"its own name is taken in its callback",
         "timers:AddDelay('a', 0, function() timers:AddDelay('a', 0, note'b') end)", "......"},
        {"unless it cancels first",
         "timers:AddDelay('a', 0, function() timers:Cancel('a') timers:AddDelay('a', 0, note'b') "
         "end)",
         ".b....."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lua(c.script);
        EXPECT_EQ(Calls(6), c.calls);
        // Besides checking the clean-up, this guards the next case, which uses the name 'a' again
        // and would be refused if it were still taken.
        EXPECT_FALSE(CMgrTimer::Instance().IsTimerExist("a"));
    }
}

TEST_F(Timers, ANewcomerTakesAFreedSlot) {
    // A repeat count of 0 means without end, and an interval of 0 means in every frame.
    Lua("for name in ('abc'):gmatch'.' do timers:AddRepeat(name, 0, 0, note(name)) end");
    EXPECT_EQ(Calls(1), "abc.");
    // 'd' takes the slot 'a' left and so runs first, while 'e' finds no free slot and goes to the
    // end: "dbce".
    Lua("timers:Cancel('a') timers:AddRepeat('d', 0, 0, note'd') timers:AddRepeat('e', 0, 0, "
        "note'e')");
    EXPECT_EQ(Calls(1), "dbce.");
}

TEST_F(Timers, PauseAndTheTimeScaleHoldOnlyWhatTheyShould) {
    Lua("timers:AddDelay('a', 0.375, note'a')");
    // Uses up one of the three ticks in 0.375, leaving two for after the pause.
    Calls(1);
    Lua("timers:Pause('a')");
    EXPECT_EQ(Calls(5), ".....");
    // The last argument of 'r' makes it ignore the time scale, so it fires two ticks later while
    // 'a' stands still at scale 0. With the scale back at 1, 'a' needs its two remaining ticks.
    Lua("timers:Resume('a') timers:LuaAdd('r', 0.25, 0, note'r', nil, false, true)");
    Time::SetScale(0);
    EXPECT_EQ(Calls(3), ".r..");
    Time::SetScale(1);
    EXPECT_EQ(Calls(3), ".a..");
}

TEST_F(Timers, CancellingAllSparesTheUpdateAndTheFixedSet) {
    Lua(R"(timers:AddDelay('AutoUpdate', 0.25, note'u') timers:AddDelay('a', 0.25, note'a')
           timers:LuaAdd_FixedUpData('f', 0.3, 0, note'f', nil, false, false))");
    Calls(1);
    // Dispose spares 'AutoUpdate', and neither Dispose nor Cancel reaches 'f' in the fixed set.
    // The 'a' added straight after Dispose is not heard, so no "b" appears.
    Lua("timers:Dispose() timers:Cancel('f') timers:AddDelay('a', 0, note'b')");
    EXPECT_EQ(Calls(3), "u.f..");
    EXPECT_EQ(TakeLog(), "TimeListUpdateFinishedf\n");
}

TEST_F(Timers, AFailingCallbackHoldsNobodyUp) {
    // 'a' notes its letter and then fails. 'b' must still run in the same frame, and the error
    // must be counted once.
    Lua("timers:AddDelay('a', 0, function() note'a'() error('broken') end) "
        "timers:AddDelay('b', 0, note'b')");
    EXPECT_EQ(Calls(2), "ab..");
    EXPECT_EQ(TakeUncaughtCount(), 1);
    EXPECT_THAT(TakeLog(), HasSubstr("chunk:1: broken\nstack traceback:"));
}

TEST_F(Timers, AStepCalledFromACallbackDoesNotStepAgain) {
    // The callback calls Update while Update is running. If that nested step counted, both repeats
    // would fall into one frame and give "aa..." instead.
    Lua("timers:AddRepeat('a', 0, 2, function() note'a'() timers:Update() end)");
    EXPECT_EQ(Calls(3), "a.a..");
}

TEST_F(Timers, DelayComponentsSwitchOnAndOff) {
    const Handle<SceneObject> root = Spawn(R"({"children": [
        {"name": "plain", "components": [{"type": "Delay", "delayTime": 0.25}], "children": [{}]},
        {"name": "ex", "components": [{"type": "DelayEx", "delayTime": 0.125, "delayFalse": 0.25}]},
        {"name": "script", "components": [{"type": "GUIFps"},
            {"type": "DelayScript", "delayTime": 0.375, "delayFalse": 0.125, "Scripts": ["."]}]}]})");
    std::string plain, ex, script;
    // Each component starts counting one frame in: 0.25 is two ticks, so `plain` turns on in the
    // third frame. `ex` turns on in the second and, with a delayFalse of two ticks, off again in
    // the fourth.
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1, kTick);
        plain += root->Find("plain")->Child(0)->IsActiveInHierarchy() ? '1' : '0';
        ex += root->Find("ex")->IsActiveSelf() ? '1' : '0';
        script += root->Find("script")->GetComponent<Component>()->IsEnabled() ? '1' : '0';
    }
    EXPECT_EQ(plain, "001111");
    EXPECT_EQ(ex, "011000");
    EXPECT_EQ(script, "000100");

    const Handle<DelayEx> delay = root->Find("ex")->GetComponent<DelayEx>();
    // Two ticks are needed again: one passes before the pause, five pass during it without
    // counting, and the one after Continue completes the delay.
    delay->delayTime = 0.25f;
    delay->ResetDelay();
    RunFrames(1, kTick);
    delay->Pause();
    RunFrames(5, kTick);
    EXPECT_FALSE(delay->Owner().IsActiveSelf());
    delay->Continue();
    RunFrames(1, kTick);
    EXPECT_TRUE(delay->Owner().IsActiveSelf());
}

TEST_F(Timers, PausingADelayPausesTheParticlesOfItsObject) {
    const Handle<SceneObject> object = Spawn(R"({"components": [
        {"type": "DelayEx", "delayTime": 0.125, "delayFalse": 0.5}, {"type": "ParticleSystem"}]})");
    // The object turns on in the second frame and would turn off four ticks later, in the sixth.
    // The eight paused frames below go well beyond that.
    RunFrames(3, kTick);
    const Handle<ParticleSystem> sparks = object->GetComponent<ParticleSystem>();
    ASSERT_TRUE(object->IsActiveSelf());
    object->GetComponent<DelayEx>()->Pause();
    EXPECT_TRUE(sparks->IsPaused());
    RunFrames(8, kTick);
    EXPECT_TRUE(object->IsActiveSelf()) << "its switch-off waits too";
    object->GetComponent<DelayEx>()->Continue();
    EXPECT_TRUE(sparks->IsPlaying());
}

TEST_F(Timers, AnAnimatorTimerEndsWithItsState) {
    AddToPackage("Wave.anim", R"({"length": 0.5})");
    AddToPackage("Wave.controller",
                 R"({"layers": [{"states": [{"name": "Wave", "motion": "Wave.anim"}]}]})");
    const Handle<SceneObject> object = Spawn(
        R"({"components": [{"type": "Animator", "runtimeAnimatorController": "Wave.controller"}]})");
    SetGlobal("animator", object->GetComponent<Animator>());
    Lua("timers:LuaAddAnimatorOver('wave', animator, note'a', nil)");
    EXPECT_EQ(Calls(7), "....a...") << "four frames of an eighth of a second";

    // The state has already run to its end, so it is played again from time 0 to give the second
    // timer something to wait for.
    object->GetComponent<Animator>()->Play("Wave", 0, 0);
    Lua("timers:LuaAddAnimatorOver('wave', animator, note'b', nil)");
    RunFrames(1, kTick);
    // The timer must also give up its name, so that 'wave' could be added again.
    object->SetActive(false);
    EXPECT_EQ(Calls(6), "......") << "an inactive animator ends it without a call";
    EXPECT_FALSE(Eval<bool>("timers:IsTimerExist('wave')"));
}

}  // namespace
}  // namespace tactics
