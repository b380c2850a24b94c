#include <fmt/core.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cctype>
#include <cstdio>
#include <regex>
#include <sstream>

#include "budget.h"
#include "frame/ui/ui_manager.h"
#include "platform/core/file.h"
#include "platform/render/graphics.h"
#include "support/project_paths.h"
#include "support/sandbox.h"

namespace tactics {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
/// From the set stage on: the entrance, the first runs and blows, and an EX attack.
constexpr int kFrames = 900;

// Instructions a headless frame of the shown battle took, counted as below, before the canvases
// kept what they find above themselves and typed look-ups of components compared a class number
// before they cast: 1,088,312,425 over the 900 frames.
constexpr double kInstructionsBefore = 1'209'236;

/// The sample's battle opened from its menu, with views; a frame is 1/60 s of game time.
class ShownBattle {
public:
    explicit ShownBattle(bool isDrawn)
        : sandbox_([isDrawn](Options& options) {
              Sandbox::WithSample(options);
              options.scriptPath.clear();
              if (isDrawn) {
                  Sandbox::WithGl(options, 640, 360);
              }
          }) {
        sandbox_.RunUntil([] {
            const Handle<SceneObject> ui = FindObject("Mgr_UI");
            return ui && static_cast<bool>(ui->GetComponent<CMgrUI>()->GetUIForm("Menu"));
        });
        sandbox_.Lua("require('UI/Menu').Battle()");
        sandbox_.RunUntil([this] {
            return sandbox_.TakeLog(LogLevel::Information).find("The stage is set") !=
                   std::string::npos;
        });
    }

    void RunFrame() { sandbox_.RunFrames(1, kFrameSeconds); }

private:
    Sandbox sandbox_;
};

/// Runs the headless battle's frames under callgrind, counting only those.
void CountInstructions() {
    ShownBattle battle(false);
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    for (int frame = 0; frame < kFrames; ++frame) {
        battle.RunFrame();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT("battle frames");
}

/// The profile's entries that the bench prints, dearest first.
constexpr int kListed = 8;

struct Profile {
    double instructions = 0;
    double lookUps = 0;  // of canvases and components, each function's own
    std::string top;
};

// The look-ups of canvases and components; what is inlined into them counts with them. All of
// strcmp counts too, since its callers are the casts.
const std::regex kLookUp(R"((Canvas::RootCanvas|Canvas::IsDrawnByItself|Canvas::EventCamera)"
                         R"(|Canvas::Above|CanvasGroup::EffectOn|FindComponent<|FindRunning<)"
                         R"(|GetComponentInParent<|CollectComponents<|ComponentKinds|dynamic_cast)"
                         R"(|dyncast|strcmp))");

/// Runs this program again under callgrind and reads what it counted.
Profile ProfileUnderCallgrind() {
    const std::string folder = BuildPath("bench-callgrind");
    std::system(fmt::format("rm -rf '{0}' && mkdir -p '{0}'", folder).c_str());
    // Without its debugging information, which this valgrind cannot read; the names stay.
    const std::string command = fmt::format(
        "objcopy --strip-debug /proc/{1}/exe '{0}/bench' && valgrind --tool=callgrind "
        "--instr-atstart=no --dump-line=no --callgrind-out-file='{0}/out' '{0}/bench' "
        "BattleFrame >'{0}/log' 2>&1",
        folder, getpid());
    if (std::system(command.c_str()) != 0) {
        throw Error("callgrind failed: see {}/log", folder);
    }
    const std::string annotated = folder + "/annotated";
    std::system(
        fmt::format("callgrind_annotate --threshold=100 '{0}/out.1' >'{1}'", folder, annotated)
            .c_str());
    Profile profile;
    std::istringstream lines(ReadFile(annotated));
    int listed = 0;
    // Rows read "  1,234,567 ( 1.23%)  file:function [object]".
    for (std::string line; std::getline(lines, line);) {
        const size_t digits = line.find_first_not_of(' ');
        const size_t open = line.find(" (", digits);
        const size_t close = line.find(")  ", open);
        if (digits == std::string::npos || open == std::string::npos ||
            close == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[digits]))) {
            continue;
        }
        std::string count = line.substr(digits, open - digits);
        std::erase(count, ',');
        const double instructions = std::stod(count);
        const std::string name = line.substr(close + 3);
        if (name.starts_with("PROGRAM TOTALS")) {
            profile.instructions = instructions;
            continue;
        }
        if (std::regex_search(name.substr(0, name.find('(')), kLookUp)) {
            profile.lookUps += instructions;
        }
        if (listed < kListed) {
            // A function without a name is told by the library it is in.
            const size_t library = name.find(" [");
            std::string shown = name.substr(0, library);
            if (shown.starts_with("???:0x") && library != std::string::npos) {
                shown += " in " + name.substr(name.find_last_of('/') + 1);
                shown.pop_back();
            }
            profile.top +=
                fmt::format("    {:>5.2f}%  {}\n", instructions / profile.instructions * 100,
                            shown.substr(0, 100));
            ++listed;
        }
    }
    return profile;
}

BUDGETS(BattleFrame) {
    if (RUNNING_ON_VALGRIND) {
        CountInstructions();
        return;
    }
    {
        ShownBattle battle(false);
        double seconds = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            seconds += CpuSeconds([&] { battle.RunFrame(); }, 1);
        }
        Report("a headless frame of the shown battle", seconds / kFrames * 1e3, "ms");
    }
    {
        ShownBattle battle(true);
        int calls = 0, most = 0, triangles = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            battle.RunFrame();
            const Graphics::Counts counts = Service<Graphics>().LastFrame();
            calls += counts.drawCalls;
            triangles += counts.triangles;
            most = std::max(most, counts.drawCalls);
        }
        AtMost("draw calls a frame of the shown battle at 640x360", calls / double(kFrames), 30,
               "");
        Report("draw calls in its dearest frame", most, "");
        Report("triangles a frame", triangles / double(kFrames), "");
    }
    const Profile profile = ProfileUnderCallgrind();
    const double instructions = profile.instructions / kFrames;
    Report("instructions a headless frame of the shown battle", instructions, "");
    AtLeast("the same before, as a multiple of that", kInstructionsBefore / instructions, 1.4, "x");
    AtMost("canvas and component look-ups in that", profile.lookUps / profile.instructions * 100, 3,
           "%");
    fmt::print("  dearest in that frame, by their own instructions:\n{}", profile.top);
}

}  // namespace
}  // namespace tactics
