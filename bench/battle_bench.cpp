#include "battle_rules/expression.h"
#include "budget.h"
#include "platform/core/handle.h"
#include "support/project_paths.h"
#include "support/sandbox.h"

namespace tactics {
namespace {

constexpr int kBattles = 1'000;
constexpr int kEvaluations = 1'000'000;

BUDGETS(Battle) {
    Sandbox sandbox;
    sandbox.Lua(fmt::format(
        R"(package.path = package.path .. ";{}/?.lua"
           battle = require "Battle/SampleBattle"
           teams = battle.Teams(9)
           Engine.SceneObject("Battle"):AddComponent(Game.CKQBattleLoop):SetOnlyData(true)
           function play(count)
               for _ = 1, count do
                   battle.Build(teams)
                   battle.Play()
               end
           end)",
        SourcePath("sample/content/ABOriginal/Lua")));
    sandbox.RunFrames(1);  // starts the battle loop
    const auto play = sandbox.Eval<LuaFunction>("play");
    play(1);
    const int actions = sandbox.Eval<int>("Game.CKQBattleLoop.Instance.AtkIndex - 1");
    Report("actions in a battle of 9 against 9", actions, "");
    // A run plays ten battles and then the frame that destroys their units, as the game's own
    // frames would, and times both; so each run builds in the memory that the one before left.
    // With no frame between runs every unit would be kept, and each battle would take fresh
    // memory from the system, as no game does. The least of 400 runs, about five seconds: the
    // battle waits on memory more than the reference does, so the busy spells of a shared machine,
    // which can last seconds, slow it more than the reference's scale makes up for.
    const auto run = [&] {
        play(10);
        sandbox.RunFrames(1);
    };
    const double seconds = CpuSeconds(run, 400) / 10;
    AtLeast("actions a second in that battle, its teams built, headless from Lua",
            actions / seconds, 150'000, "");

    // One battle a frame, so that the units of the one before are destroyed.
    const auto battles = [&](int count) {
        for (int i = 0; i < count; ++i) {
            play(1);
            sandbox.RunFrames(1);
        }
        sandbox.Lua("collectgarbage() collectgarbage()");
    };
    battles(100);
    const int objects = Entity::LiveCount();
    const double megabytes = HeapMegabytes();
    battles(kBattles);
    AtMost("live objects gained over 1,000 more battles", Entity::LiveCount() - objects, 0, "");
    AtMost("memory gained over those battles", HeapMegabytes() - megabytes, 0.5, "MB");

    const std::string_view formula = "120*0.5+(30-12)/4-5--3*1E-05";
    float sum = 0;
    const auto evaluate = [&] {
        for (int i = 0; i < kEvaluations; ++i) {
            sum += EvaluateExpression(formula);
        }
    };
    AtMost("a formula's evaluation", CpuSeconds(evaluate, 3) / kEvaluations * 1e9, 1000, "ns");
    AtMost("allocations in 1,000,000 of them", static_cast<double>(CountAllocations(evaluate)), 0,
           "");
    Report("their sum, so that they are not left out", sum, "");
}

}  // namespace
}  // namespace tactics
