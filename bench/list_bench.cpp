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

/// Scrolls back and forth over 2,000 units, 40 a frame, starting where the view is.
struct BackAndForth {
    ScrollRect& scroll;
    int frame = 0;

    void Step(Sandbox& sandbox) {
        const float direction = (frame++ / 50) % 2 == 0 ? 1.0f : -1.0f;
        scroll.content->SetAnchoredPosition(scroll.content->AnchoredPosition() +
                                            Vector2(0, 40 * direction));
        sandbox.RunFrames(1);
    }
};

struct Figures {
    double milliseconds;
    int madeWhileScrolling;
};

Figures MeasureTemplateList(int count) {
    Sandbox sandbox;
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
    BackAndForth scrolling{*scroll};
    for (int i = 0; i < 100; ++i) {
        scrolling.Step(sandbox);
    }
    const int made = scroll->content->Owner().ChildCount();
    const double seconds = CpuSeconds([&] { scrolling.Step(sandbox); }, 200);
    return {seconds * 1000, scroll->content->Owner().ChildCount() - made};
}

Figures MeasureLoopList(int count) {
    Sandbox sandbox;
    const Handle<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Handle<UILoopList> list = MakeView<UILoopList>(*canvas, "Loop");
    list->templateCell = MakeEntry(*canvas);
    sandbox.SetGlobal("list", list);
    sandbox.SetGlobal("count", count);
    sandbox.Lua(R"(list:SetLuaCellEvent(function(cell, index) Last = index end)
                   list.totalCount = count
                   list:RefillCells(count // 2 - 40))");
    BackAndForth scrolling{*list};
    for (int i = 0; i < 100; ++i) {
        scrolling.Step(sandbox);
    }
    const int made = list->MadeCellCount();
    const double seconds = CpuSeconds([&] { scrolling.Step(sandbox); }, 200);
    return {seconds * 1000, list->MadeCellCount() - made};
}

BUDGETS(Lists) {
    const struct {
        const char* name;
        Figures (*measure)(int);
    } lists[] = {
        {"template list", &MeasureTemplateList},
        {"recycling list", &MeasureLoopList},
    };
    for (const auto& list : lists) {
        const Figures small = list.measure(100);
        const Figures large = list.measure(100'000);
        Report(fmt::format("a scrolled frame of a {} of 100 entries", list.name),
               small.milliseconds, "ms");
        AtMost(fmt::format("the same with 100,000 entries, as a share of that", list.name),
               large.milliseconds / small.milliseconds, 1.2, "x");
        AtMost(fmt::format("entries made while the full {} scrolls", list.name),
               small.madeWhileScrolling + large.madeWhileScrolling, 0, "");
    }
}

}  // namespace
}  // namespace tactics
