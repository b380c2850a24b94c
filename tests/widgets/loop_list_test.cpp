/*
 * Drives a recycling scroll list by Lua calls, simulated mouse input and directly set velocity,
 * then checks which cells show and where the list comes to rest. Make builds the list in either
 * direction and installs a Lua event that records the index of each cell filled. A test sets
 * totalCount before it refills or scrolls, since that bounds the items. Cells are 100 long, so two
 * fill the view vertically and three horizontally.
 */
#include "widgets/lists/loop_list.h"

#include "on_canvas.h"

namespace tactics {
namespace {

/// A recycling list of 300 by 200 at (100, 100) whose cells are 100 long, under "list".
class LoopLists : public OnCanvas {
protected:
    void Make(bool vertical) {
        list = ScrollView<UILoopList>({100, 100, 300, 200}, vertical);
        // Off by default, so that a released drag does not glide on; tests of gliding switch it
        // back on.
        list->inertia = false;
        const Handle<RectTransform> cell = Box(canvas, "Cell", {0, 0, 100, 100});
        Paint(cell);
        list->templateCell = cell;
        SetGlobal("list", list);
        Lua("Cells = {}; list:SetLuaCellEvent(function(cell, index) Cells[#Cells + 1] = index "
            "end)");
    }

    Handle<UILoopList> list;
};

TEST_F(LoopLists, HandTheirCellsToLuaCountingFromOne) {
    Make(true);
    Lua("list.totalCount = 10; list:RefillCells(0)");
    RunFrames(1);
    // The event ran for the two cells that fill 200 and for no more of the ten items.
    EXPECT_EQ(Eval<std::string>("table.concat(Cells, ' ')"), "1 2");
    EXPECT_EQ(Shown(*list->content), "1 2");

    // With an array of objects as the source, a Lua cell event is refused. A refill then names the
    // cells from 0 instead of 1.
    Lua("list.objectsToFill = {list.sceneObject}");
    EXPECT_THAT(LuaError("list:SetLuaCellEvent(function() end)"), HasSubstr("from an array"));
    Lua("list.dataSource.LuaEventCell = function(cell, object) Filled = object end; "
        "list:RefillCells(0)");
    EXPECT_EQ(Shown(*list->content), "0 1");
    EXPECT_TRUE(Eval<bool>("Filled == nil"));
}

TEST_F(LoopLists, MoveByWholeCellsAfterALongEnoughDrag) {
    Make(false);
    list->adsorbent = true;
    list->adsorbentLength = 50;
    list->adsorbentCount = 1;
    // Items count from 0 here. Three cells fill the width of 300, so item 3 of six is the furthest
    // that can stand at the left edge.
    Lua("list.totalCount = 6; list:ScrollToCell(3, 0)");
    RunFrames(2);
    const struct {
        const char* name;
        float pixels;
        int item;
    } cases[] = {
        {"60 pixels on", 60, 4},    {"40 pixels back to the same", 40, 4},
        {"on to the last", 60, 5},  {"the last stays", 60, 5},
        {"60 pixels back", -60, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The drag begins 5 pixels on; its travel counts from there.
        const float begin = c.pixels > 0 ? 295 : 305;
        input.Push(input::MouseMove{{300, 200}});
        input.Push(input::MousePress{MouseButton::Left, true});
        RunFrames(1);
        for (int step = 0; step <= 6; ++step) {
            input.Push(input::MouseMove{{begin - c.pixels * static_cast<float>(step) / 6, 200}});
            RunFrames(1);
        }
        input.Push(input::MousePress{MouseButton::Left, false});
        // Time for the list to settle, after which moveSorption has to be false again.
        RunSeconds(1);
        EXPECT_EQ(list->curItemIndex, c.item);
        EXPECT_FALSE(list->moveSorption);
    }
    EXPECT_NEAR(list->ScrolledOffset(), 300, 0.5);  // the last three fill the view
    // Six items end at index 5, so 6 is ignored and the current item stays.
    list->ScrollToCell(6, 0);
    EXPECT_EQ(list->curItemIndex, 4);
}

TEST_F(LoopLists, GlideOntoACellBoundaryAsTheyComeToRest) {
    Make(true);
    list->inertia = true;
    list->sorption = true;
    list->prefabSize = 100;
    list->decelerationRate = 0.01f;
    Lua("list.totalCount = 50; list:RefillCells(0)");
    RunFrames(1);
    // 437 is nearer to 400, but the velocity points onwards, so the list has to settle at 500.
    list->content->SetAnchoredPosition({0, 437});
    list->velocity = Vector2(0, 300);
    std::vector<float> positions;
    // Runs until the velocity is exactly 0; the limit of 120 ends the loop if it never is.
    for (int frame = 0; frame < 120 && list->velocity.y != 0; ++frame) {
        RunFrames(1);
        positions.push_back(list->content->AnchoredPosition().y);
    }
    // The checks below read positions[0], positions[1] and back().
    ASSERT_GE(positions.size(), 3u);
    EXPECT_EQ(list->velocity.y, 0);
    // Cells leave at the top as it goes, so the content's place is within the first cell.
    const float rest = positions.back();
    EXPECT_NEAR(std::fmod(rest, 100.0f), 0, 1e-3);
    EXPECT_NEAR(list->ScrolledOffset(), 500, 1e-3);
    EXPECT_EQ(list->curItemIndex, 5);
    // Slower than the snapping step, it moves by that step until it is within one of a boundary.
    EXPECT_NEAR(positions[1] - positions[0], 8, 1e-3);
}

TEST_F(LoopLists, SpringBackAtTheirStartAndGlideOnWhenFlung) {
    Make(true);
    list->inertia = true;
    Lua("list.totalCount = 100; list:RefillCells(0)");
    RunFrames(1);
    // Pulled down past the first cell it follows less and less, and comes back once let go.
    input.Push(input::MouseMove{{250, 150}});
    input.Push(input::MousePress{MouseButton::Left, true});
    RunFrames(1);
    // The pointer goes 100 down from the press, yet the offset has to stay short of -100, since
    // the list resists beyond its start.
    for (float y = 140; y >= 50; y -= 10) {
        input.Push(input::MouseMove{{250, y}});
        RunFrames(1);
    }
    EXPECT_LT(list->ScrolledOffset(), -20);
    EXPECT_GT(list->ScrolledOffset(), -100);
    input.Push(input::MousePress{MouseButton::Left, false});
    RunSeconds(2);
    EXPECT_NEAR(list->ScrolledOffset(), 0, 0.5);

    // Flung upwards, it goes on after the pointer has left, and recycles as it goes.
    input.Push(input::MouseMove{{250, 110}});
    input.Push(input::MousePress{MouseButton::Left, true});
    RunFrames(1);
    for (float y = 130; y <= 290; y += 20) {
        input.Push(input::MouseMove{{250, y}});
        RunFrames(1);
    }
    input.Push(input::MousePress{MouseButton::Left, false});
    // One frame handles the release before the offset is noted, so what follows is gliding alone.
    RunFrames(1);
    const double released = list->ScrolledOffset();
    RunSeconds(5);
    EXPECT_GT(list->ScrolledOffset(), released + 300);
    EXPECT_EQ(list->velocity.y, 0);
    // At most three cells of 100 can touch a view of 200, which leaves one spare however far the
    // list glides.
    EXPECT_LE(list->MadeCellCount(), 4);
    const int first = list->FirstShownItem();
    // FirstShownItem counts from 0 and the cell names from 1, hence the + 1.
    EXPECT_EQ(Shown(*list->content).substr(0, std::to_string(first + 1).size()),
              std::to_string(first + 1));
}

TEST_F(LoopLists, SurviveCellEventsThatChangeTheCountOrDestroyTheList) {
    Make(true);
    // The refill comes from inside the event of the second cell. With one item left the inner fill
    // never reaches index 2, so it ends there, and the outer fill must not add cells beyond it.
    Lua(R"(list:SetLuaCellEvent(function(cell, index)
               if index == 2 then list.totalCount = 1; list:RefillCells(0) end
           end)
           list.totalCount = 100; list:RefillCells(0))");
    RunFrames(2);
    EXPECT_EQ(Shown(*list->content), "1");
    // The list goes while it fills its first cell, and RefillCells still has to return normally.
    Lua(R"(list:SetLuaCellEvent(function() Engine.DestroyNow(list.sceneObject) end)
           list.totalCount = 100; list:RefillCells(0))");
    RunFrames(1);
    EXPECT_FALSE(list);
}

}  // namespace
}  // namespace tactics
