#include "budget.h"
#include "frame/ui/ui_manager.h"
#include "platform/core/handle.h"
#include "platform/render/texture.h"
#include "support/sandbox.h"

namespace tactics {
namespace {

/// What one pass of the road leaves alive.
struct Census {
    double heapMegabytes;
    /// What our code holds through operator new: exact, where the heap's figure also counts what
    /// the allocator keeps aside for reuse.
    double ownHeapMegabytes;
    double luaKilobytes;
    int entities;
    int textures;
};

/// The sample headless, with its menu open.
class Road {
public:
    Road() {
        sandbox_.RunUntil([] {
            const Handle<SceneObject> ui = FindObject("Mgr_UI");
            return ui && static_cast<bool>(ui->GetComponent<CMgrUI>()->GetUIForm("Menu"));
        });
        sandbox_.Lua(R"(road = require "Road")");
    }

    /// From the menu to the gallery and back to the menu; how many seconds of game time it took.
    double Walk() {
        sandbox_.Lua("walked = false road.Walk(function() walked = true end)");
        const double start = sandbox_.Eval<double>("Engine.Time.time");
        sandbox_.RunUntil([this] { return sandbox_.Eval<bool>("walked"); }, 120);
        const double seconds = sandbox_.Eval<double>("Engine.Time.time") - start;
        sandbox_.Lua("road.CloseGallery()");
        sandbox_.RunFrames(10);  // for what it destroyed
        return seconds;
    }

    Census Count() {
        sandbox_.TakeLog();  // the harness keeps every log line until asked; the client does not
        sandbox_.Lua("collectgarbage('collect')");
        return {HeapMegabytes(), OwnHeapMegabytes(),
                sandbox_.Eval<double>("collectgarbage('count')"), Entity::LiveCount(),
                Texture::LiveCount()};
    }

private:
    Sandbox sandbox_{[](Options& options) {
        Sandbox::WithSample(options);
        options.scriptPath.clear();
    }};
};

BUDGETS(Road) {
    Road road;
    constexpr int kPasses = 20;
    Census first{};
    double seconds = 0;
    const double cpu = CpuSeconds(
        [&] {
            seconds = road.Walk();
            first = road.Count();
        },
        1);
    Report("one pass of the road: game time", seconds, "s");
    Report("one pass of the road: processor time, headless", cpu, "s");
    // Halfway, to tell a leak, which grows to the end, from a cache that fills up to its limit.
    Census halfway{};
    for (int pass = 2; pass <= kPasses; ++pass) {
        road.Walk();
        if (pass == kPasses / 2) {
            halfway = road.Count();
        }
    }
    const Census last = road.Count();
    Report("heap after pass 1", first.heapMegabytes, "MB");
    Report("heap after pass 10", halfway.heapMegabytes, "MB");
    Report("heap after pass 20", last.heapMegabytes, "MB");
    Report("of which through operator new, after pass 1", first.ownHeapMegabytes, "MB");
    Report("of which through operator new, after pass 10", halfway.ownHeapMegabytes, "MB");
    Report("of which through operator new, after pass 20", last.ownHeapMegabytes, "MB");
    Report("Lua memory after pass 1", first.luaKilobytes, "kB");
    Report("Lua memory after pass 20", last.luaKilobytes, "kB");
    Report("live objects and components after pass 1", first.entities, "");
    Report("live objects and components after pass 20", last.entities, "");
    AtMost("heap growth from pass 1 to pass 20",
           (last.heapMegabytes / first.heapMegabytes - 1) * 100, 2, "%");
    AtMost("growth through operator new from pass 1 to pass 20",
           (last.ownHeapMegabytes / first.ownHeapMegabytes - 1) * 100, 2, "%");
    AtMost("Lua memory growth from pass 1 to pass 20",
           (last.luaKilobytes / first.luaKilobytes - 1) * 100, 2, "%");
    AtMost("live objects and components gained from pass 1 to pass 20",
           last.entities - first.entities, 0, "");
    AtMost("live textures gained from pass 1 to pass 20", last.textures - first.textures, 0, "");
}

}  // namespace
}  // namespace tactics
