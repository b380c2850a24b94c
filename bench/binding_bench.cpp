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
    DescribeEverything();
    Registry("Game")
        .Component<Subject>("BenchSubject")
        .Field("value", &Subject::value)
        .Method("Add", &Subject::Add)
        .StaticMethod("Negate", &Subject::Negate);
    Sandbox sandbox;
    const auto time = [&](std::string_view statement) {
        const auto loop = sandbox.Eval<LuaFunction>(fmt::format(
            R"(function()
                   local class = Game.BenchSubject
                   local subject, x = Engine.SceneObject():AddComponent(class)
                   for i = 1, {} do {} end
               end)",
            kCalls, statement));
        return CpuSeconds([&] { loop(); });
    };
    const double unit = time("x = math.abs(i)");
    Report("a call of math.abs", unit / kCalls * 1e9, "ns");
    AtMost("a method with two integers", time("x = subject:Add(i, 2)") / unit, 3.5, "x abs");
    AtMost("reading a field", time("x = subject.value") / unit, 2.5, "x abs");
    AtMost("writing a field", time("subject.value = i") / unit, 2.5, "x abs");
    AtMost("a static call", time("x = class.Negate(i)") / unit, 2.5, "x abs");

    const auto callback = sandbox.Eval<LuaFunction>("function(i) end");
    const auto callBack = [&] {
        for (int i = 0; i < kCalls; ++i) {
            callback(i);
        }
    };
    AtMost("a Lua callback from C++", CpuSeconds(callBack) / unit, 2, "x abs");
}

}  // namespace
}  // namespace tactics
