/*
 * Measures calls between Lua and C++ as multiples of a call of math.abs, so that the budgets
 * depend less on the machine's speed. A small component is registered, and each statement on it
 * runs in a Lua loop that is timed in turns with the same loop around math.abs. The last
 * measurement goes the other way, from a C++ loop into an empty Lua function.
 */
#include <algorithm>

#include "budget.h"
#include "platform/reflect/registry.h"
#include "support/sandbox.h"

namespace tactics {
namespace {

constexpr int kCalls = 1'000'000;

struct Subject : Component {
    int value = 0;

    int Add(int a, int b) { return value = a + b; }
    static int Negate(int a) { return -a; }
};

BUDGETS(Binding) {
    // The class must be registered before the scripts below look it up as Game.BenchSubject.
    DescribeEverything();
    Registry("Game")
        .Component<Subject>("BenchSubject")
        .Field("value", &Subject::value)
        .Method("Add", &Subject::Add)
        .StaticMethod("Negate", &Subject::Negate);
    Sandbox sandbox;
    const auto loopOf = [&](std::string_view statement) {
        // The object is made outside the loop, so its cost is spread over a million passes.
        return sandbox.Eval<LuaFunction>(fmt::format(
            R"(function()
                   local class = Game.BenchSubject
                   local subject, x = Engine.SceneObject():AddComponent(class)
                   for i = 1, {} do {} end
               end)",
            kCalls, statement));
    };
    const LuaFunction abs = loopOf("x = math.abs(i)");
    // The two take turns, so that a change in the machine's load meets both alike.
    const auto againstAbs = [&](const std::function<void()>& work) {
        double least = 1e9;
        double leastAbs = 1e9;
        for (int run = 0; run < 7; ++run) {
            leastAbs = std::min(leastAbs, CpuSeconds([&] { abs(); }, 1));
            least = std::min(least, CpuSeconds(work, 1));
        }
        // Each time includes its loop's own cost: 25 ms against 10 ms gives 2.5.
        return least / leastAbs;
    };
    const auto statement = [&](std::string_view text) {
        const LuaFunction loop = loopOf(text);
        return againstAbs([&] { loop(); });
    };
    Report("a call of math.abs", CpuSeconds([&] { abs(); }) / kCalls * 1e9, "ns");
    AtMost("a method with two integers", statement("x = subject:Add(i, 2)"), 3.5, "x abs");
    AtMost("reading a field", statement("x = subject.value"), 2.5, "x abs");
    AtMost("writing a field", statement("subject.value = i"), 2.5, "x abs");
    AtMost("a static call", statement("x = class.Negate(i)"), 2.5, "x abs");

    const auto callback = sandbox.Eval<LuaFunction>("function(i) end");
    AtMost("a Lua callback from C++", againstAbs([&] {
               for (int i = 0; i < kCalls; ++i) {
                   callback(i);
               }
           }),
           2, "x abs");
}

}  // namespace
}  // namespace tactics
