#include <functional>
#include <vector>

#include "budget.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/masks.h"
#include "support/sandbox.h"
#include "support/ui_boxes.h"
#include "widgets/lists/loop_list.h"
#include "widgets/templates/list_adapters.h"

namespace tactics {
namespace {

/// A scroll view of 400 by 600 over entries 50 high, with an image on each.
template <class T>
Handle<T> MakeView(SceneObject& canvas, const char* name) {
    const Handle<RectTransform> view = Box(canvas, name, {0, 0, 400, 600});
    view->Owner().AddComponent<RectMask>();
    const Handle<T> scroll = view->Owner().template AddComponent<T>();
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->content = Box(view->Owner(), "Content", {0, 0, 400, 600});
    return scroll;
}

Handle<RectTransform> MakeEntry(SceneObject& canvas) {
    const Handle<RectTransform> entry = Box(canvas, "Entry", {0, 0, 400, 50});
    entry->Owner().AddComponent<Image>();
    return entry;
}

/// Frames of one cycle of scrolling: forth over 2,000 units, 40 a frame, and back.
constexpr int kCycleFrames = 100;

/// Scrolls back and forth, starting where the view is.
struct BackAndForth {
    ScrollRect& scroll;
    int frame = 0;

    void Step(Sandbox& sandbox) {
        const float direction = (frame++ / (kCycleFrames / 2)) % 2 == 0 ? 1.0f : -1.0f;
        scroll.content->SetAnchoredPosition(scroll.content->AnchoredPosition() +
                                            Vector2(0, 40 * direction));
        sandbox.RunFrames(1);
    }
};

/// A list on a canvas of its own, scrolled to its middle, and how to count the entries it made.
struct ScrolledList {
    Handle<SceneObject> canvas;
    ScrollRect& scroll;
    std::function<int()> madeCount;
};

ScrolledList MakeTemplateList(Sandbox& sandbox, int count) {
    sandbox.Lua(R"(package.preload["UI/Template/Entry"] = function()
                       local Entry = {}
                       Entry.__index = Entry
                       function Entry.New() return setmetatable({}, Entry) end
                       function Entry:UpdateIndex(list, index, go) self.shown = list[index + 1] end
                       function Entry:BindSelect(select) end
                       return Entry
                   end)");
    const Handle<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Handle<RecyclingScroll> scroll = MakeView<RecyclingScroll>(*canvas, "List");
    const Handle<RectTransform> entry = MakeEntry(*canvas);
    entry->Owner().AddComponent<UITemplate>()->Name = "Entry";
    const Handle<ScrollAdapterHolder> holder = scroll->Owner().AddComponent<ScrollAdapterHolder>();
    holder->Params = New<TemplateParams>();
    holder->Params->scrollView = scroll;
    holder->Params->Template = entry;
    sandbox.RunFrames(1);
    sandbox.SetGlobal("holder", holder);
    sandbox.SetGlobal("count", count);
    sandbox.Lua(R"(local list = {}
                   for i = 1, count do list[i] = i end
                   holder:SetLuaTable(list)
                   holder:ScrollTo(count // 2 - 40, 0, 0, 0))");
    return {canvas, *scroll, [scroll] { return scroll->content->Owner().ChildCount(); }};
}

ScrolledList MakeLoopList(Sandbox& sandbox, int count) {
    const Handle<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Handle<UILoopList> list = MakeView<UILoopList>(*canvas, "Loop");
    list->templateCell = MakeEntry(*canvas);
    sandbox.SetGlobal("list", list);
    sandbox.SetGlobal("count", count);
    sandbox.Lua(R"(list:SetLuaCellEvent(function(cell, index) Last = index end)
                   list.totalCount = count
                   list:RefillCells(count // 2 - 40))");
    return {canvas, *list, [list] { return list->MadeCellCount(); }};
}

BUDGETS(Lists) {
    const struct {
        const char* name;
        ScrolledList (*make)(Sandbox&, int);
    } kinds[] = {
        {"template list", &MakeTemplateList},
        {"recycling list", &MakeLoopList},
    };
    // A scrolled frame is the mean over whole cycles, which hold the frames in which lines come and
    // go as well as those in which nothing does; the cheapest single frame would recycle nothing.
    // The short list and the long one take turns in one sandbox, the one that waits inactive, so
    // that whatever else the machine does meanwhile weighs on both alike; each figure is the median
    // of its turns.
    constexpr int kTurns = 15;
    for (const auto& kind : kinds) {
        Sandbox sandbox;
        const ScrolledList lists[] = {kind.make(sandbox, 100), kind.make(sandbox, 100'000)};
        std::vector<double> milliseconds[2];
        int made = 0;
        for (int turn = -1; turn < kTurns; ++turn) {
            for (int shown = 0; shown < 2; ++shown) {
                lists[shown].canvas->SetActive(true);
                lists[1 - shown].canvas->SetActive(false);
                sandbox.RunFrames(1);
                BackAndForth scrolling{lists[shown].scroll};
                const auto cycle = [&] {
                    for (int i = 0; i < kCycleFrames; ++i) {
                        scrolling.Step(sandbox);
                    }
                };
                if (turn < 0) {
                    // Makes the cells that the cycle needs.
                    cycle();
                    continue;
                }
                const int before = lists[shown].madeCount();
                milliseconds[shown].push_back(CpuSeconds(cycle, 3) * 1000 / kCycleFrames);
                made += lists[shown].madeCount() - before;
            }
        }
        const double small = Median(milliseconds[0]);
        Report(fmt::format("a scrolled frame of a {} of 100 entries", kind.name), small, "ms");
        AtMost("the same with 100,000 entries, as a share of that", Median(milliseconds[1]) / small,
               1.2, "x");
        AtMost(fmt::format("entries made while the full {} scrolls", kind.name), made, 0, "");
    }
}

}  // namespace
}  // namespace tactics
