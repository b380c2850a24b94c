/*
 * Exercises the scrolling helpers with simulated mouse, touch and script calls, then reads
 * positions, scales and call counts once frames have run. Input is pushed first and takes effect
 * in the next frame, and animated moves get extra time before their end is checked. Several
 * helpers are driven from Lua, since scripts use them by name and see their results through
 * globals. Cases that loop over variants destroy their objects at the end of a round, so that no
 * earlier list is left to take part in the next.
 */
#include "widgets/scroll/scroll_helpers.h"

#include "on_canvas.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/text/text.h"

namespace tactics {
namespace {

using ScrollHelpers = OnCanvas;

TEST_F(ScrollHelpers, SnapAPagedListToTheNearestPageAfterADrag) {
    // `across` picks the axis for both the drag and the check, `end` is where the content must
    // rest on that axis, and `from` is its x before the drag. Across, a page is 450 wide and turns
    // at half of that, 225. Upwards a page is 51 high and 25 is enough, half of 51 in whole
    // numbers.
    const struct {
        const char* name;
        bool across;
        Vector2 drag;
        float end;
        float from = 0;
    } cases[] = {
        {"224 to the left stays", true, {-224, 0}, 0},
        {"225 to the left turns", true, {-225, 0}, -450},
        {"1,000 to the left stops at the last", true, {-1000, 0}, -900},
        {"to the right of the first stays", true, {300, 0}, 0},
        {"25 up turns", false, {0, 25}, 51},
        {"24 up stays", false, {0, 24}, 0},
        // Begun at page 4 of 3, the last page is two behind: leftwards that is two further on.
        {"to the left from beyond the last", true, {-100, 0}, -2700, -1800},
        {"to the right from beyond the last", true, {300, 0}, -900, -1800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Handle<RectTransform> view = Box(canvas, "Paged", {100, 100, 450, 200});
        const Handle<ScrollRect> scroll = view->Owner().AddComponent<ScrollRect>();
        scroll->horizontal = c.across;
        scroll->vertical = !c.across;
        // With inertia off and movement unrestricted the scroll view neither glides on nor pulls
        // back after the release, so the resting place is the handler's work.
        scroll->inertia = false;
        scroll->movementType = MovementType::Unrestricted;
        const Handle<RectTransform> viewport = Box(view->Owner(), "Viewport", {0, 0, 450, 200});
        scroll->viewport = viewport;
        // Wide enough to be under the pointer wherever the drag begins; three pages all the same.
        const Handle<RectTransform> pages = Box(viewport->Owner(), "Pages", {0, 0, 4500, 200});
        scroll->content = pages;
        Paint(pages);
        // The children make the pages, not the width: 4500 would hold ten pages of 450, yet a long
        // drag stops at the third, at -900.
        for (const char* page : {"0", "1", "2"}) {
            SceneObject::Create(page, pages->Owner());
        }
        pages->Owner().AddComponent<ScorllViewAutoHandler>()->IsHorz = c.across;
        // A start of -1800 is four pages along, two beyond the last at -900. To the right the list
        // goes back those two pages to -900; to the left it goes two more, to -2700.
        pages->Owner().SetLocalPosition({c.from, 0, 0});
        RunFrames(1);
        Drag({300, 150}, Vector2(300, 150) + c.drag, 5);
        // Gives the move to the page time to finish.
        RunSeconds(1);
        const Vector3 at = pages->Owner().LocalPosition();
        EXPECT_NEAR(c.across ? at.x : at.y, c.end, 0.01);
        // A view left behind would lie in the same place as the next one and could be hit by its
        // drag.
        view->Owner().DestroyNow();
    }
}

TEST_F(ScrollHelpers, ScaleAContentBetweenTwoFingersWithinItsLimits) {
    const Handle<RectTransform> view = Box(canvas, "View", {100, 100, 400, 400});
    const Handle<ScrollRectScale> scroll = view->Owner().AddComponent<ScrollRectScale>();
    scroll->inertia = false;
    scroll->movementType = MovementType::Unrestricted;
    scroll->content = Box(view->Owner(), "Content", {0, 0, 400, 400});
    RunFrames(1);
    // Moves both fingers in one frame, so the distance between them changes once per call.
    const auto fingers = [&](float left, float right) {
        input.Push(input::Finger{0, {left, 300}, true});
        input.Push(input::Finger{1, {right, 300}, true});
        RunFrames(1);
    };
    // Each spread of 180 more adds half: 180 / (0.9 × 400).
    fingers(300, 400);
    // The first call only sets the starting spread of 100; this one makes it 280, which is 180
    // more, so the scale goes from 1 to 1.5. The left finger shifts by one unit each time, so both
    // fingers are moving.
    fingers(299, 579);
    EXPECT_FLOAT_EQ(scroll->CurScale, 1.5f);
    EXPECT_FLOAT_EQ(scroll->content->Owner().LocalScale().x, 1.5f);
    // Another 180 would make 2. A step past the limits is dropped whole and not cut to the limit,
    // so the scale stays where it was.
    fingers(298, 758);
    EXPECT_FLOAT_EQ(scroll->CurScale, 1.5f);
    fingers(297, 397);  // back by 360: 0.5, which is not within the limits either
    EXPECT_FLOAT_EQ(scroll->CurScale, 1.5f);
    // Scaled by 1.5, it may stray by 100 each way.
    scroll->content->Owner().SetPosition({400, -300, 0});
    RunFrames(1);
    // Scaled, the content measures 600 in a view of 400, which leaves (600 - 400) / 2 = 100 on
    // either side. Each axis is held separately and keeps its sign.
    EXPECT_THAT(scroll->content->Owner().Position(), IsNear(Vector3(100, -100, 0)));
    // Smaller than the view, it rests in the middle rather than swinging from side to side.
    scroll->CurScale = 0.75f;
    // At 0.75 the content measures 300, and the same sum gives (300 - 400) / 2 = -50. Limits taken
    // from that would be crossed, and a position pushed to one would be outside the other;
    // checking after each of two frames shows such a swing.
    scroll->content->Owner().SetPosition({30, 0, 0});
    for (int frame = 0; frame < 2; ++frame) {
        RunFrames(1);
        EXPECT_THAT(scroll->content->Owner().Position(), IsNear(Vector3(0, 0, 0))) << frame;
    }
}

TEST_F(ScrollHelpers, TellLuaOfEachNewIndexScrolledTo) {
    // Both listener classes go through the same script, so scripts can take either and be told the
    // same.
    for (const char* kind : {"UIScrollBarListener", "UIScrollBarListenerFix"}) {
        SCOPED_TRACE(kind);
        SetGlobal("kind", kind);
        Lua(R"(content = Engine.SceneObject("Content")
               listener = content:AddComponent(Game[kind])
               Told = {}
               listener:AddListener(function(index) Told[#Told + 1] = index end, 2.7, 5.9)
               listener:TurnOnCurListener())");
        // Four moves between two positions must tell a single index: going back and forth is not
        // news.
        for (float y : {-525.0f, -325.0f, -525.0f, -325.0f}) {
            SetGlobal("y", y);
            Lua("content.localPosition = Engine.Vector3(0, y, 0)");
            RunFrames(1);
        }
        EXPECT_EQ(Eval<std::string>("table.concat(Told, ' ')"), "1");
        // Both functions append to the same table, so a first one that outlived Init would add an
        // entry of its own. Exactly one entry, 3, may follow.
        Lua("listener:Init(); listener:AddListener(function(index) Told[#Told + 1] = index end, "
            "2, 5); listener:TurnOnCurListener(); content.localPosition = Engine.Vector3(0, 100, "
            "0)");
        RunFrames(1);
        EXPECT_EQ(Eval<std::string>("table.concat(Told, ' ')"), "1 3");
        // A far move after switching off has to go unheard, though the listener is still
        // registered.
        Lua("listener:TurnOffCurListener(); content.localPosition = Engine.Vector3(0, 1000, 0)");
        RunFrames(1);
        EXPECT_EQ(Eval<std::string>("table.concat(Told, ' ')"), "1 3");
        Lua("Engine.Destroy(content)");
    }
}

TEST_F(ScrollHelpers, KeepTheSideListOnTheSectionInView) {
    const Handle<SceneObject> view = SceneObject::Create("View");
    const Handle<SceneObject> viewport = SceneObject::Create("Viewport", *view);
    const Handle<SceneObject> rows = SceneObject::Create("Rows", *viewport);
    const Handle<SceneObject> side = SceneObject::Create("Side");
    const Handle<UIScrollCombine> combine = rows->AddComponent<UIScrollCombine>();
    combine->ItemScrollInfoList = Array<std::string>(List<std::string>{"3", "5"});
    combine->ScrollTarget = side;
    // The first entry, 3, keeps rows up to 3 in section 0, and row 4 opens section 1. Row 40 lies
    // past both entries and counts as the last section, so the result stays a valid index.
    EXPECT_EQ(combine->SectionOfRow(3), 0);
    EXPECT_EQ(combine->SectionOfRow(4), 1);
    EXPECT_EQ(combine->SectionOfRow(40), 1);
    rows->SetLocalPosition({0, 200, 0});
    RunSeconds(1);
    // Scrolling the rows to 200 brings the second section into view, and the side list follows to
    // 51, not by the same 200.
    EXPECT_NEAR(side->LocalPosition().y, 51, 1e-3);
}

TEST_F(ScrollHelpers, FadeScrollBarsInWhileTheListMoves) {
    const struct {
        const char* name;
        bool recycling;
    } cases[] = {{"scroll view", false}, {"recycling list", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Handle<RectTransform> view = Box(canvas, "View", {100, 100, 200, 200});
        // The two branches have different handle types, so one is converted by hand to give the
        // expression a common type.
        const Handle<ScrollRect> scroll =
            c.recycling ? Handle<ScrollRect>(view->Owner().AddComponent<UILoopList>())
                        : view->Owner().AddComponent<ScrollRect>();
        // Ten times the height of the view, so the 30 + 75 units moved below stay well within the
        // content.
        scroll->content = Box(view->Owner(), "Content", {0, 0, 200, 2000});
        const Handle<Scrollbar> bar =
            Box(canvas, "Bar", {300, 100, 20, 200})->Owner().AddComponent<Scrollbar>();
        scroll->verticalScrollbar = bar;
        const Handle<ScrollBarFading> fading =
            c.recycling
                ? Handle<ScrollBarFading>(view->Owner().AddComponent<UILoopScrollHanldeMGR>())
                : view->Owner().AddComponent<UIScrollHanldeMGR>();
        fading->IsVertical = true;
        fading->CurHideTime = 0.5f;
        // Longer than the hide time of 0.5 with its fade, so the bar begins out of sight.
        RunSeconds(2);
        const auto alpha = [&] { return bar->Owner().GetComponent<CanvasGroup>()->alpha; };
        EXPECT_NEAR(alpha(), 0, 1e-3);

        const auto moveEachFrame = [&](float units, int frames) {
            for (int i = 0; i < frames; ++i) {
                Vector3 position = scroll->content->Owner().LocalPosition();
                position.y += units;
                scroll->content->Owner().SetLocalPosition(position);
                RunFrames(1);
            }
        };
        // One unit a frame does not count as moving, even though it adds up to 30 in the end; five
        // a frame does. The speed per frame decides, not the distance covered.
        moveEachFrame(1, 30);
        EXPECT_NEAR(alpha(), 0, 1e-3);
        moveEachFrame(5, 15);
        EXPECT_EQ(alpha(), 1);
        EXPECT_TRUE(fading->IsScrollMoving);
        // Still inside the hide time of 0.5, so the list counts as moving although it stands
        // still; the further second goes past it.
        RunSeconds(0.4);
        EXPECT_TRUE(fading->IsScrollMoving);
        RunSeconds(1);
        EXPECT_FALSE(fading->IsScrollMoving);
        EXPECT_NEAR(alpha(), 0, 1e-3);
        view->Owner().DestroyNow();
        // The bar sits on the canvas and not under the view, so it has to be destroyed separately.
        bar->Owner().DestroyNow();
    }
}

TEST_F(ScrollHelpers, SlideTheModePanelsOnePanelAtATime) {
    Lua(R"(chooser = Engine.SceneObject("Chooser"):AddComponent(Game.UIBattleChooseBtn)
           panel = Engine.SceneObject("Panel"))");
    RunFrames(1);
    EXPECT_TRUE(
        Eval<bool>("Game.UIBattleChooseBtn.Instance == chooser and chooser.curMode == "
                   "Game.Enum_CurBattleMode.Normal_Selected"));
    // The second call comes while the first move is running and must be ignored, or the panel
    // could end up two steps away.
    Lua("chooser:PanelDoMove(panel, 2); chooser:PanelDoMove(panel, 2)");
    RunSeconds(1.5);
    EXPECT_NEAR(Eval<float>("panel.localPosition.x"), -956, 1e-3);
    // The first call aims at mode 2 again, where the panel already stands, and still blocks the
    // one for mode 3 until it is done.
    Lua("chooser:PanelDoMove(panel, 2); chooser:PanelDoMove(panel, 3)");
    RunSeconds(1.5);
    EXPECT_NEAR(Eval<float>("panel.localPosition.x"), -956, 1e-3);
    EXPECT_FALSE(Eval<bool>("chooser.IsPanelMove"));

    // Order() gives the sibling indices of A, B and C in that sequence, not the names as they
    // stand in the row.
    Lua(R"(row = Engine.SceneObject("Row")
           for _, name in ipairs {"A", "B", "C"} do
               _G[name] = Engine.SceneObject(name); _G[name].parent = row
           end
           function Order()
               return A:GetSiblingIndex() .. B:GetSiblingIndex() .. C:GetSiblingIndex()
           end
           chooser:UIImageSwitch(C, B, 0, 1, 0.5, 2))");
    EXPECT_EQ(Eval<std::string>("Order()"), "012");
    Lua("chooser:UIImageSwitch(C, B, 0, 1, 0.5, 3)");
    // A is at index 2, B at 0 and C at 1, so the row now reads B, C, A; with a last argument of 2
    // the order was left alone.
    EXPECT_EQ(Eval<std::string>("Order()"), "201");
}

TEST_F(ScrollHelpers, BringAListToTheTopOnceItFirstMoves) {
    const Handle<RectTransform> view = Box(canvas, "View", {100, 100, 200, 200});
    const Handle<ScrollRect> scroll = view->Owner().AddComponent<ScrollRect>();
    scroll->inertia = false;
    // The content's top edge, -800 + 1000 = 200, meets that of the view, so the list begins at the
    // top.
    scroll->content = Box(view->Owner(), "Content", {0, -800, 200, 1000});
    int others = 0;
    scroll->onValueChanged->AddListener([&](Vector2) { ++others; });
    // Lets the view settle before the helper is attached, so that the first move it hears is the
    // one made below.
    RunFrames(2);
    // The function passed in sets the scroll view as part of adding the component, so the helper
    // has it from the start.
    view->Owner().AddComponent<ScrollToTop>([&](ScrollToTop& top) { top.scrollRect = scroll; });
    scroll->SetVerticalNormalizedPosition(0.5f);
    RunFrames(4);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
    const int heard = others;
    // The same scroll now stays at 0.5, as the helper acts only once. The test's own listener
    // hears nothing more either, so code that listens to this list must not count on being called
    // after the first move.
    scroll->SetVerticalNormalizedPosition(0.5f);
    RunFrames(4);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4);
    EXPECT_EQ(others, heard);
}

TEST_F(ScrollHelpers, CentreAChapterOnlyOnARootWithAnImage) {
    Lua(R"(chooser = Engine.SceneObject("Chooser"):AddComponent(Game.UIBattleChooseScroll)
           root = Engine.SceneObject("Root")
           chapter = Engine.SceneObject("Chapter")
           chapter.parent = root
           chapter.localPosition = Engine.Vector3(200, 0, 0)
           Centred = 0
           local function centred() Centred = Centred + 1 end
           chooser:CheckPointScrollAim(chapter, root, 0.5, 1, centred))");
    RunFrames(1);
    EXPECT_TRUE(Eval<bool>("Game.UIBattleChooseScroll.Instance == chooser"));
    // Twice the duration passes, so a move that had begun would show by now. Without an Image on
    // the root neither the move nor the callback happens.
    RunSeconds(1);
    EXPECT_EQ(Eval<float>("root.localPosition.x"), 0);
    EXPECT_EQ(Eval<int>("Centred"), 0);

    // Linear, half-way through: 960 - 200 = 760 at the end.
    Lua("root:AddComponent(Engine.Image); chooser:CheckPointScrollAim(chapter, root, 0.5, 1, "
        "function() Centred = Centred + 1 end)");
    RunSeconds(0.25);
    // Half of 760 is 380; the tolerance allows for the frame in which the move started.
    EXPECT_NEAR(Eval<float>("root.localPosition.x"), 380, 20);
    EXPECT_EQ(Eval<int>("Centred"), 0);
    RunSeconds(0.5);
    EXPECT_NEAR(Eval<float>("root.localPosition.x"), 760, 1e-3);
    EXPECT_EQ(Eval<int>("Centred"), 1);
    // The callback may be left out, and the one from the call before is not run again.
    Lua("chooser:CheckPointScrollAim(chapter, root, 0.1, 1)");
    RunSeconds(0.5);
    EXPECT_EQ(Eval<int>("Centred"), 1);

    // The first call gives no content and the second an object without a scroll view; neither may
    // change anything. Before is noted ahead of the third call, the only complete one.
    Lua(R"(view = Engine.SceneObject("View"):AddComponent(Engine.ScrollRect)
           pages = Engine.SceneObject("Pages"):AddComponent(Engine.RectTransform)
           chooser:SetScrollContent(view.sceneObject, nil)
           chooser:SetScrollContent(root, pages.sceneObject)
           Before = view.content
           chooser:SetScrollContent(view.sceneObject, pages.sceneObject))");
    EXPECT_TRUE(Eval<bool>("Before == nil and view.content == pages"));
}

TEST_F(ScrollHelpers, AnswerForTheFirstTouchElseTheMouse) {
    SceneObject::Create("Pages")->AddComponent<ScorllViewAutoHandler>();
    // Down, held, up, then the position, as the scripts see them after each frame.
    Lua(R"(function State()
               local H = Engine.Find("Pages"):GetComponent(Game.ScorllViewAutoHandler)
               local function b(v) return v and "1" or "0" end
               return b(H:GetButton_Down()) .. b(H:GetButton_Downing()) .. b(H:GetButton_Up()) ..
                      string.format(" %g,%g", H:GetInput_X(), H:GetInput_Y())
           end)");
    const auto state = [&] { return Eval<std::string>("State()"); };
    input.Push(input::MouseMove{{30, 40}});
    RunFrames(1);
    EXPECT_EQ(state(), "000 30,40");
    input.Push(input::MousePress{MouseButton::Left, true});
    RunFrames(1);
    // The frame of the press reports down and held together; down lasts for that one frame, and up
    // likewise for the frame of the release.
    EXPECT_EQ(state(), "110 30,40");
    input.Push(input::MouseMove{{31, 41}});
    RunFrames(1);
    EXPECT_EQ(state(), "010 31,41");
    input.Push(input::MousePress{MouseButton::Left, false});
    RunFrames(1);
    EXPECT_EQ(state(), "001 31,41");
    RunFrames(1);
    EXPECT_EQ(state(), "000 31,41");

    input.Push(input::Finger{0, {100, 200}, true});
    RunFrames(1);
    // The mouse still rests at 31, 41, but a finger takes over both the position and the button
    // states.
    EXPECT_EQ(state(), "110 100,200");
    input.Push(input::Finger{0, {110, 210}, true});
    RunFrames(1);
    EXPECT_EQ(state(), "010 110,210");
    input.Push(input::Finger{0, {110, 210}, false});
    RunFrames(1);
    // In the frame it lifts the finger still answers, with its last position, so a script can read
    // where the touch ended.
    EXPECT_EQ(state(), "001 110,210");
}

}  // namespace
}  // namespace tactics
