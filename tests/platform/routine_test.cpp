/*
 * Runs routines on a host component and reads from the trace when each resumed, when it was
 * stopped and in which order its locals were destroyed. A Probe::Guard in a routine marks its end
 * with "unwound", whether it finished, was stopped or failed.
 */
#include "platform/scene/time.h"
#include "probe.h"

namespace tactics {
namespace {

struct Host : Component {
    Routine running;

    // Runs up to the first wait inside StartRoutine, so "now" precedes frame 1. Seconds(0) still
    // waits for the next frame, and the 0.06 seconds begun in frame 2 are over in frame 5.
    Routine EveryWait() {
        Probe::Note("now");
        co_await NextFixedStep();
        Probe::Note("fixed");
        co_await EndOfFrame();
        Probe::Note("end");
        co_await Seconds(0);
        Probe::Note("frame");
        co_await Seconds(0.06f);
        Probe::Note("seconds");
        co_await Until([] { return Time::Frame() == 7; });
        Probe::Note("until");
    }

    // Holds the inner routine as its own parameter, so stopping the outer one ends both and gives
    // "unwound" twice.
    Routine Outer(Routine inner) {
        const Probe::Guard guard;
        co_await inner;
        Probe::Note("outer");
    }

    Routine StopsItself() {
        const Probe::Guard guard;
        // This wait lets StartRoutine return and the caller store the result in running before the
        // next line uses it.
        co_await NextFrame();
        // Stopping from inside doesn't cut the body short at once: it runs on to its next wait, so
        // "stopped" is noted and "too far" is not.
        running.Stop();
        Probe::Note("stopped");
        co_await NextFrame();
        Probe::Note("too far");
    }

    static Routine Fails() {
        // Waiting first makes the error arise on a later frame, when it has to travel through the
        // awaiting routine.
        co_await NextFrame();
        throw Error("broken");
    }
};

class Routines : public ProbeTest {
protected:
    // The members below are created before this body runs. Disabling the probe keeps its step
    // hooks out of the trace, and the Trace call discards what creating and disabling it noted.
    Routines() {
        probe->SetEnabled(false);
        Trace();
    }

    Handle<Host> host = SceneObject::Create("Host")->AddComponent<Host>();
    Handle<Probe> probe = SceneObject::Create("Probe")->AddComponent<Probe>();
};

TEST_F(Routines, ResumeAtTheirMoments) {
    host->StartRoutine(host->EveryWait());
    for (int frame = 1; frame <= 7; ++frame) {
        Probe::Note(std::to_string(frame));
        RunFrames(1);
    }
    EXPECT_EQ(Trace(), "now 1 fixed end 2 frame 3 4 5 seconds 6 7 until ");
}

TEST_F(Routines, EndWithTheirHostOrTheirSubject) {
    const struct {
        const char* name;
        std::function<void(Host&, Probe&)> disturb;
        const char* trace;
    } cases[] = {
        {"disabled", [](Host& host, Probe&) { host.SetEnabled(false); },
         "inner unwound outer unwound "},
        {"deactivated", [](Host& host, Probe&) { host.Owner().SetActive(false); },
         "unwound unwound "},
        {"destroyed", [](Host& host, Probe&) { host.DestroyNow(); }, "unwound unwound "},
        {"stopped", [](Host& host, Probe&) { host.running.Stop(); }, "unwound unwound "},
        {"the inner one's this", [](Host&, Probe& probe) { probe.DestroyNow(); },
         "destroy unwound outer unwound "},
    };
    // Disabling the host leaves its routines running, while deactivating its object ends them.
    // Destroying the probe ends just the inner routine, and the outer one carries on as if it had
    // finished. The probe is shared by all rows, so the row that destroys it must stay last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host = SceneObject::Create("Host")->AddComponent<Host>();
        host->running = host->StartRoutine(host->Outer(probe->NoteLater("inner", 0.04f)));
        c.disturb(*host, *probe);
        RunFrames(3);
        EXPECT_EQ(Trace(), c.trace);
    }
}

TEST_F(Routines, MayStopThemselvesOrFail) {
    host->running = host->StartRoutine(host->StopsItself());
    host->StartRoutine(host->Outer(Host::Fails()));
    RunFrames(3);
    // One "unwound" comes from each guard. "outer" is absent because the error passed through
    // Outer, and it is counted once although two routines were involved.
    EXPECT_EQ(Trace(), "stopped unwound unwound ");
    EXPECT_EQ(TakeUncaughtCount(), 1);
}

TEST_F(Routines, ReachScriptsUnstarted) {
    SetGlobal("probe", probe);
    // Neither body has begun, so the dropped one leaves no word and no "unwound", and the two
    // frames that follow add nothing.
    Lua("dropped, routine = probe:NoteLater('dropped'), probe:NoteLater('late')");
    RunFrames(2);
    Lua("probe:StartRoutine(routine)");
    EXPECT_THAT(LuaError("probe:StartRoutine(routine)"), HasSubstr("started before"));
    RunFrames(1);
    EXPECT_EQ(Trace(), "late unwound ");
}

TEST_F(Routines, DelayedCallsFireOnInactiveObjectsUnlessCancelled) {
    host->CallAfter(0.02f, [] { Probe::Note("cancelled"); });
    // Affects the calls pending now; those made below still count.
    host->CancelDelayedCalls();
    host->CallAfter(0.04f, [] { Probe::Note("called"); });
    host->CallAfter(0.1f, [] { Probe::Note("too late"); });
    host->Owner().SetActive(false);
    // Falls between the two remaining calls: the one at 0.04 seconds fires although the object is
    // inactive, and the one at 0.1 is lost with the object.
    host->Owner().Destroy(0.06f);
    RunFrames(10);
    EXPECT_EQ(Trace(), "called ");
}

}  // namespace
}  // namespace tactics
