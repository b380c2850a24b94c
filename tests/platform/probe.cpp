/*
 * Registers Probe and a set of small functions with the reflection registry, so that files and
 * scripts can reach them by name, and defines the hooks that write to the shared trace. ProbeTest
 * hands the registration to its base class and starts with an empty trace.
 */
#include "probe.h"

#include "platform/reflect/registry.h"

namespace tactics {
namespace {

void DescribeProbe(Options& /*options*/) {
    DescribeEverything();
    // The registry outlasts a single test while the fixture is built for each, so a second call
    // must leave the existing description alone.
    if (FindClass("Probe")) {
        return;
    }
    // The 0.0f after NoteLater is the default for seconds, which lets a script pass the word
    // alone. The Kind overloads differ in their parameters and return a different word each, so
    // the result shows which was chosen. Divide takes the remainder by reference between its
    // inputs: 17 and 5 give 3, with 2 in remainder.
    Registry("Game")
        .Component<Probe>("Probe")
        .Field("objects", &Probe::objects)
        .Field("other", &Probe::other)
        .Field("curve", &Probe::curve)
        .Field("text", &Probe::text)
        .Property("onStep", &Probe::onStep)
        .Property("onDisable", &Probe::onDisable)
        .Method("NoteLater", &Probe::NoteLater, 0.0f)
        .Field("objectsThatTheProbeHeldWhenItWasFirstWokenUp", &Probe::objectsAtWake)
        .Method("CountTheObjectsThatTheProbeIsHoldingRightNow",
                [](const Probe& probe) { return probe.objects.Count(); })
        .StaticMethod("Guarding",
                      [](const std::function<int(int)>& inner) {
                          // Lives across the call, so "unwound" is noted even when inner throws.
                          // With a doubling function the result is 2 * 20 + 1 = 41.
                          const Probe::Guard guard;
                          return inner(20) + 1;
                      })
        .StaticMethod("Kind", [](float) { return "real"; })
        .StaticMethod("Kind", [](int) { return "integer"; })
        .StaticMethod("Kind", [](const List<std::string>&) { return "texts"; })
        .StaticMethod("Kind", [](const List<int>&) { return "integers"; })
        .StaticMethod("Kind", [](int, Handle<SceneObject>) { return "two"; })
        .StaticMethod("Divide",
                      [](int a, int& remainder, int b) { return remainder = a % b, a / b; })
        .StaticMethod("Describe",
                      [](int number, float real, bool flag, const std::string& text,
                         const std::optional<std::string>& note, Handle<Component> component,
                         const List<Handle<SceneObject>>& objects) {
                          // A list that is none would throw on Count, so it is printed as -1 to
                          // tell it from an empty one, which prints 0.
                          return fmt::format("{} {} {} {} {} {} {}", number, real, flag, text,
                                             note.value_or("-"), component ? "component" : "none",
                                             objects ? objects.Count() : -1);
                      })
        .StaticMethod("NewQueue", [] { return Queue<std::string>(); })
        .StaticMethod("Doubler",
                      [] { return std::function<int(int)>([](int n) { return 2 * n; }); });
}

}  // namespace

void Probe::OnWake() {
    // Keeps the count as it was at this moment, which shows whether the fields were filled before
    // the hook ran.
    objectsAtWake = objects.Count();
    Note("wake");
}

void Probe::OnStep() {
    // If the callback throws, the rest is skipped and no "step" is noted.
    if (onStep) {
        onStep();
    }
    objectsAtWake = 0;  // touches its own memory after the script has run
    Note("step");
}

void Probe::OnDisable() {
    // Noted ahead of the callback, so "disable" comes before whatever the script causes, such as
    // "destroy".
    Note("disable");
    if (onDisable) {
        onDisable();
    }
}

Routine Probe::NoteLater(std::string word, float seconds) {
    // Belongs to the routine's own frame: "unwound" is noted when the routine finishes or is
    // stopped, but not for one that never started.
    const Guard guard;
    co_await Seconds(seconds);
    Note(word);
}

ProbeTest::ProbeTest() : GameTest(&DescribeProbe) {
    // The trace is static and may still hold words from an earlier test.
    Trace();
}

}  // namespace tactics
