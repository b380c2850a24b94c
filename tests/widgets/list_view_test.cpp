/*
 * Feeds Lua tables to recycling lists and grids and checks which entries exist, where they lie and
 * what Lua received. A holder passes the table to its adapter, which makes or reuses entries for
 * the part of the list in view. Lua globals such as Shown and Binds tell what was filled and
 * bound. Item indexes count from 0 while Lua tables count from 1, so item 0 shows "e1". Some tests
 * change or destroy the list while it is still filling, and the last one drives an adapter
 * subclass without a holder.
 */
#include "on_canvas.h"
#include "platform/ui/controls/slider.h"
#include "widgets/templates/list_adapters.h"

namespace tactics {
namespace {

/// A vertical list of 200 by 300 at (100, 100) whose entries are 50 high, under "holder".
class ListViews : public OnCanvas {
protected:
    // The holder gets its parameters here but starts in the first frame a test runs. What a test
    // does before that frame therefore meets a list that has not started.
    ListViews() {
        scroll = ScrollView<RecyclingScroll>({100, 100, 200, 300}, true);
        // Without inertia the list stays where a drag leaves it, so offsets can be compared with
        // the distance dragged.
        scroll->inertia = false;
        content = scroll->content;
        entry = Box(canvas, "Template", {0, 0, 200, 50});
        Paint(entry);
        entry->Owner().AddComponent<UITemplate>()->Name = "Entry";
        holder = scroll->Owner().AddComponent<ScrollAdapterHolder>();
        holder->Params = New<TemplateParams>();
        holder->Params->scrollView = scroll;
        holder->Params->Template = entry;
        SetGlobal("holder", holder);
        Lua(R"(function Entries(count)
                   local list = {}
                   for i = 1, count do list[i] = "e" .. i end
                   return list
               end)");
    }

    /// The top of an entry, from the content's top.
    float TopOf(const char* name) {
        // Down is negative: with entries of 50, the second one is at -50.
        return content->Owner().Find(name)->GetComponent<RectTransform>()->AnchoredPosition().y;
    }
    float HeightOf(const char* name) {
        return content->Owner().Find(name)->GetComponent<RectTransform>()->Size().y;
    }

    Handle<RecyclingScroll> scroll;
    Handle<RectTransform> content;
    Handle<RectTransform> entry;
    Handle<ScrollAdapterHolder> holder;
};

TEST_F(ListViews, ShowOnlyTheEntriesInViewAndRecycleThemWhileDragged) {
    // Starting hides the template, which would otherwise stay on the canvas beside its copies.
    RunFrames(1);
    EXPECT_FALSE(entry->Owner().IsActiveSelf());
    Lua("holder:SetLuaTable(Entries(0))");
    RunFrames(1);
    EXPECT_EQ(Shown(*content), "");

    Lua("holder:BindItemFun(function() end); holder:SetLuaTable(Entries(100))");
    RunFrames(1);
    // 300 / 50 = 6 entries fill the view exactly.
    EXPECT_EQ(Shown(*content), "Entry0 Entry1 Entry2 Entry3 Entry4 Entry5");
    EXPECT_EQ(Eval<std::string>("Shown[0]"), "e1");

    // Dragging up by 200 moves four entries of 50 out at the top, so the view begins with Entry4.
    Drag({200, 150}, {200, 350}, 8);
    EXPECT_EQ(Shown(*content), "Entry4 Entry5 Entry6 Entry7 Entry8 Entry9");
    EXPECT_EQ(Eval<std::string>("Shown[9]"), "e10");
    EXPECT_NEAR(scroll->ScrolledOffset(), 200, 0.5);
    // Six in view and at most two spare serve all 100 items, so entries that leave are used again.
    // The equal number of binds shows that an entry is bound when made and not again on reuse.
    EXPECT_LE(content->Owner().ChildCount(), 8);
    EXPECT_EQ(Eval<int>("#Binds"), content->Owner().ChildCount());

    Drag({200, 350}, {200, 150}, 8);
    EXPECT_EQ(Shown(*content), "Entry0 Entry1 Entry2 Entry3 Entry4 Entry5");
    EXPECT_NEAR(TopOf("Entry1"), -50, 1e-3);
}

TEST_F(ListViews, CountTheWholeListOnTheirScrollBar) {
    const Handle<Scrollbar> bar =
        Box(canvas, "Bar", {300, 100, 20, 300})->Owner().AddComponent<Scrollbar>();
    bar->direction = SlideDirection::BottomToTop;
    scroll->verticalScrollbar = bar;
    Lua("holder:SetLuaTable(Entries(100))");
    RunFrames(2);
    // The position runs from 1 at the top to 0 at the end. The bar's size is 300 / (100 * 50) =
    // 0.06, taken from the whole list although few entries exist.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
    EXPECT_NEAR(bar->Size(), 300 / 5000.0f, 1e-4);

    scroll->SetVerticalNormalizedPosition(0);
    RunFrames(2);
    // The end is at offset 5000 - 300 = 4700, and 4700 / 50 = 94 is the first item in view.
    EXPECT_EQ(Shown(*content), "Entry94 Entry95 Entry96 Entry97 Entry98 Entry99");
    EXPECT_NEAR(bar->Value(), 0, 1e-3);

    // Item 50 begins at 50 * 50 = 2500 and comes to the top of the view. With 100 items the last
    // index is 99, so 100 is refused with a Lua error.
    Lua("holder:ScrollTo(50, 0.5, 0, 0)");
    RunSeconds(1);
    EXPECT_NEAR(scroll->ScrolledOffset(), 2500, 0.5);
    EXPECT_EQ(Shown(*content).substr(0, 7), "Entry50");
    EXPECT_THAT(LuaError("holder:ScrollTo(100, 0.5, 0, 0)"), HasSubstr("outside the list"));
}

TEST_F(ListViews, KeepChangedSizesUntilTheCountChanges) {
    Lua("holder:SetLuaTable(Entries(10))");
    RunFrames(1);
    // Entry2 now begins at 50 + 120 = 170. Entry4 begins at 270 and is cut off by the view's end
    // at 300, so five entries show instead of six.
    Lua("holder:ChangeSize(1, 120)");
    EXPECT_EQ(HeightOf("Entry1"), 120);
    EXPECT_EQ(TopOf("Entry2"), -170);
    EXPECT_EQ(Shown(*content), "Entry0 Entry1 Entry2 Entry3 Entry4");

    // Clear keeps both the entries and the changed size. Going from 10 items to 12 is what brings
    // Entry1 back to the template's 50.
    Lua("holder:Clear()");
    EXPECT_EQ(HeightOf("Entry1"), 120);
    Lua("holder:SetLuaTable(Entries(12))");
    EXPECT_EQ(HeightOf("Entry1"), 50);

    // Beyond the installed sizes an entry is as long as the template.
    Lua("sizes = {30, 40}; holder:SetItemSizes(sizes)");
    EXPECT_EQ(TopOf("Entry2"), -70);
    EXPECT_EQ(HeightOf("Entry2"), 50);
    EXPECT_THAT(LuaError("holder:ChangeSize(12, 10)"), HasSubstr("outside the list"));

    // The index names an item's size and also a place among those shown: the entry at that
    // place takes the size until the list is refreshed, whichever item it shows.
    Lua("holder:SetLuaTable(Entries(20))");
    // After scrolling by 100 the first place shows Entry2, so place 3 shows Entry5 while item 3 is
    // at place 1. Both become 80 long below; Clear then refreshes the list, and Entry5 returns to
    // 50.
    Drag({200, 150}, {200, 250}, 8);
    EXPECT_EQ(Shown(*content).substr(0, 6), "Entry2");
    Lua("holder:ChangeSize(3, 80)");
    EXPECT_EQ(HeightOf("Entry3"), 80);
    EXPECT_EQ(HeightOf("Entry5"), 80);
    EXPECT_EQ(HeightOf("Entry4"), 50);
    EXPECT_EQ(TopOf("Entry6") - TopOf("Entry5"), -80);
    Lua("holder:Clear()");
    EXPECT_EQ(HeightOf("Entry3"), 80);
    EXPECT_EQ(HeightOf("Entry5"), 50);
    // Fewer shown than the place: only the item's size changes.
    Lua("holder:ChangeSize(19, 90)");
    EXPECT_EQ(Shown(*content).find("Entry19"), std::string::npos);
    EXPECT_EQ(HeightOf("Entry5"), 50);
}

TEST_F(ListViews, SetSizesBeforeTheyStartLeaveTheTemplateShownAndTheCountUnset) {
    // Called before the first frame, so the adapter is set up by this call and not by the holder's
    // start, and the template is not hidden.
    Lua("holder:SetItemSizes({20, 20, 20})");
    RunFrames(1);
    EXPECT_TRUE(entry->Owner().IsActiveSelf());
    EXPECT_EQ(holder->Adapter->GetItemsCount(), 0);
    // The installed sizes still hold once the list gets its count: two entries of 20 put Entry2 at
    // -40.
    Lua("holder:SetLuaTable(Entries(3))");
    EXPECT_EQ(TopOf("Entry2"), -40);
}

TEST_F(ListViews, SurviveEntriesThatChangeTheListOrDestroyIt) {
    // The inner SetLuaTable runs while the outer one is still filling. The shorter list never
    // reaches index 3, so this does not recurse again, and the outer fill must not go on with its
    // 100 items.
    Lua(R"(OnIndex = function(index)
               if index == 3 then holder:SetLuaTable(Entries(2)) end
           end
           holder:SetLuaTable(Entries(100)))");
    RunFrames(2);
    EXPECT_EQ(Shown(*content), "Entry0 Entry1");

    // Destroys the object that carries both the holder and the scroll view from inside their own
    // fill; the handle then tests false.
    Lua(R"(OnIndex = function(index)
               if index == 1 then Engine.DestroyNow(holder.sceneObject) end
           end
           holder:SetLuaTable(Entries(50)))");
    RunFrames(2);
    EXPECT_FALSE(scroll);
}

TEST_F(ListViews, SurviveAHolderThatGoesWhileItsEntriesFill) {
    // Destroys the holder component alone. The scroll view outlives it and can still be asked, and
    // must be left with no entries.
    SetGlobal("DropHolder", std::function<void()>([this] { holder->DestroyNow(); }));
    Lua(R"(OnIndex = function(index) if index == 2 then DropHolder() end end
           holder:SetLuaTable(Entries(100)))");
    RunFrames(2);
    EXPECT_FALSE(holder);
    EXPECT_EQ(scroll->ShownCount(), 0);
    EXPECT_EQ(Shown(*content), "");
}

TEST_F(ListViews, LayTheirGridsCellsSideBySide) {
    const Handle<RecyclingScroll> gridScroll =
        ScrollView<RecyclingScroll>({400, 100, 200, 300}, true);
    gridScroll->spacing = 10;
    const Handle<RectTransform> cell = Box(canvas, "Cell", {0, 0, 60, 50});
    cell->Owner().AddComponent<UITemplate>()->Name = "Entry";
    const Handle<ScrollAdapterGridHolder> grid =
        gridScroll->Owner().AddComponent<ScrollAdapterGridHolder>();
    grid->GridParams = New<GridTemplateParams>();
    grid->GridParams->scrollView = gridScroll;
    grid->GridParams->cellsPerLine = 3;
    grid->GridParams->cellTemplate = cell;
    SetGlobal("grid", grid);
    RunFrames(1);
    EXPECT_FALSE(cell->Owner().IsActiveSelf());

    Lua("grid:SetLuaTable(Entries(20))");
    const Handle<RectTransform> gridContent = gridScroll->content;
    // A line takes 50 + 10 = 60, so 300 / 60 = 5 lines of three cells are in view, 15 of the 20.
    EXPECT_EQ(Shown(*gridContent),
              "Entry0 Entry1 Entry2 Entry3 Entry4 Entry5 Entry6 Entry7 "
              "Entry8 Entry9 Entry10 Entry11 Entry12 Entry13 Entry14");
    const Handle<RectTransform> fifth =
        gridContent->Owner().Find("Entry4")->GetComponent<RectTransform>();
    // Entry4 is the second cell of the second line: x = 60 + 10 and y = -(50 + 10).
    EXPECT_THAT(fifth->AnchoredPosition(), IsNear(Vector2(70, -60)));
    EXPECT_EQ(Eval<std::string>("Shown[14]"), "e15");
}

/// A grid whose lines are as long as `lineSizes` says, and whose cells are named by their item.
class SizedGrid : public GridAdapter {
public:
    std::vector<float> lineSizes;

protected:
    // Asked by line, not by cell. at() throws for a line without a size, so lineSizes has to be
    // filled before the grid gets its count.
    float GetItemSize(int line) override { return lineSizes.at(line); }
    Ref<ViewHolder> CreateViewsHolder(int itemIndex) override {
        const Ref<ViewHolder> views = New<ViewHolder>();
        views->Init(*GridSettings().cellTemplate, *Content(), itemIndex);
        return views;
    }
    void UpdateViewsHolder(ViewHolder& holder) override {
        // Named on update and not on creation, because a recycled cell comes back with another
        // item index.
        holder.root->Owner().SetName(fmt::format("Cell{}", holder.ItemIndex()));
    }
};

TEST_F(ListViews, LayGridLinesOfTheirOwnSizes) {
    const Handle<RecyclingScroll> gridScroll =
        ScrollView<RecyclingScroll>({400, 100, 200, 300}, true);
    const Handle<RectTransform> cell = Box(canvas, "Cell", {0, 0, 100, 50});
    const Ref<GridViewSettings> settings = New<GridViewSettings>();
    settings->scrollView = gridScroll;
    settings->cellsPerLine = 2;
    settings->cellTemplate = cell;
    SizedGrid grid;
    grid.lineSizes = {20, 200, 20, 200, 20};
    grid.Init(settings);
    grid.ChangeItemsCount(10);
    RunFrames(1);
    const Handle<RectTransform> gridContent = gridScroll->content;
    // Ten cells make five lines. The first four begin at 0, 20, 220 and 240, all above the view's
    // end at 300; the fifth begins at 440.
    EXPECT_EQ(Shown(*gridContent), "Cell0 Cell1 Cell2 Cell3 Cell4 Cell5 Cell6 Cell7");
    const auto topOf = [&](const char* name) {
        return gridContent->Owner().Find(name)->GetComponent<RectTransform>()->AnchoredPosition();
    };
    EXPECT_THAT(topOf("Cell3"), IsNear(Vector2(100, -20)));
    EXPECT_THAT(topOf("Cell6"), IsNear(Vector2(0, -240)));
    // The last line ends at 460: scrolled to its end, the view's bottom shows its bottom.
    grid.SmoothScrollTo(9, 0, 1, 1);
    RunFrames(2);
    EXPECT_EQ(Shown(*gridContent), "Cell2 Cell3 Cell4 Cell5 Cell6 Cell7 Cell8 Cell9");
    // The last line is 20 high, so its top is 280 below the view's top: 160 - 440 = -280.
    EXPECT_NEAR(gridContent->AnchoredPosition().y + topOf("Cell8").y, -(300 - 20), 1e-3);
}

}  // namespace
}  // namespace tactics
