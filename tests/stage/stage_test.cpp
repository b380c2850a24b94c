/*
 * Drives the stage manager and its floor tiles, partly by direct calls and partly from scripts,
 * where errors and nil arguments matter. Most tests build both grids first, act on a cell given by
 * column and row from 1, and read the result from the tile's stored values or from the name of the
 * box it shows. The node lists, box pools, line flag and fight state are class-level, so a test
 * that changes the fight state sets it back. Destroyed objects and routines need frames to pass
 * before they are checked.
 */
#include "battle_stage/floor/floor.h"
#include "battle_stage/turn_strip/turn_strip.h"
#include "frame/sound/sound_lane.h"
#include "platform/scene/scene.h"
#include "stage/stage_fixture.h"

namespace tactics {
namespace {

/// The name of the box that a tile shows, or "" for none.
std::string BoxOn(const CFloor& tile) {
    // A box that is parked or switched off counts as none.
    if (!tile.GoOcc || !tile.GoOcc->IsActiveSelf()) {
        return "";
    }
    const std::string& name = tile.GoOcc->Name();
    // Cuts the suffix of a copied object, so "box_red(Clone)" becomes "box_red". Without a
    // bracket, find gives npos and the whole name is kept.
    return name.substr(0, name.find('('));
}

// Slots run along a row of six and then on to the next: column 2, row 2 is slot 6 + 1 = 7, and
// column 6, row 3 is slot 12 + 5 = 17.
CFloor& Left(CKQBattleMgr& stage, int column, int row) {
    return *stage.LeftUIgrounds.At(GridCellIndex(column, row));
}

TEST_F(StageTest, NodeTextsFillBothListsOrLogWhereTheyBreak) {
    const std::string right = NodeText(50);
    // A "#" parts the nodes and a "_" the three numbers of a node. Two left nodes are enough to
    // count as complete, but a trailing "#" leaves an empty last node and the flag false.
    const struct {
        const char* name;
        std::string left, right;
        bool complete;
        const char* logged;
    } cases[] = {
        {"two left nodes", "1_2_3#4_5_6_7", right, true, ""},
        {"a trailing separator", "1_2_3#", right, false, "左侧地图信息出错!"},
        {"a short right node", "1_2_3", "0_0_0#0_0_0#0_0_0#0_0_0#1_2", false,
         "5[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[右侧地图信息出错!1_2"},
        {"an empty text", "", right, false, "字符串切割出错!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFloor::InitFloorRootNode(c.left, c.right);
        EXPECT_EQ(CFloor::IsMapNodeInfoInit, c.complete);
        // An empty expected text is found in any log, so the first case rests on the flag alone.
        EXPECT_THAT(TakeLog(LogLevel::Error), HasSubstr(c.logged));
    }
    CFloor::InitFloorRootNode("1_2_3#4_5_6_7", right);
    EXPECT_THAT(CFloor::_LeftVector3List.View(), ElementsAre(Vector3(1, 2, 3), Vector3(4, 5, 6)));

    // A part that is no number is an error to the caller; the lists keep the nodes read so far
    // and the flag what it said before.
    for (const bool before : {true, false}) {
        // Sets the flag to a known value first: one good left node gives true, an empty text gives
        // false.
        CFloor::InitFloorRootNode(before ? "1_2_3" : "", right);
        // Drops the error that the empty text logs.
        TakeLog();
        EXPECT_THAT(LuaError("Game.CFloor.InitFloorRootNode('1_2_3#4_x_6', '1_2_3')"),
                    HasSubstr("x"));
        EXPECT_EQ(CFloor::IsMapNodeInfoInit, before);
        // The first node was read before the "x" in the second one stopped the call. The right
        // text was not reached, and its list had already been emptied.
        EXPECT_EQ(Eval<int>("Game.CFloor._LeftVector3List.Count"), 1);
        EXPECT_EQ(Eval<int>("Game.CFloor._RightVector3List.Count"), 0);
    }
}

TEST_F(StageTest, ClearDataLaysBothGridsOnTheirNodes) {
    // Before the grids are laid, a valid cell answers with 1, 1, 1 instead of an error.
    EXPECT_THAT(stage->getPos(true, 1, 1), IsNear(Vector3(1)));
    BuildGrids();
    EXPECT_THAT(stage->getPos(true, 1, 1), IsNear(Vector3(-200, 0, 0)));
    // Column 6 is five steps from x 50, so 50 + 5 * 30 = 200; row 3 is two steps up, 2 * 30 = 60.
    EXPECT_THAT(stage->getPos(false, 6, 3), IsNear(Vector3(200, 60, 0)));
    // Two grids of 6 by 3 tiles.
    EXPECT_EQ(stage->FloorRoot_Left->ChildCount() + stage->FloorRoot_Right->ChildCount(), 36);
    const CFloor& slot7 = *stage->LeftUIgrounds.At(7);
    // Slot 7 is column 2, row 2, one step from the first cell each way, hence -200 + 30 = -170 and
    // 30 below. The tile itself keeps column and row counted from 1.
    EXPECT_EQ(std::tuple(slot7.x, slot7.y, slot7.IsLeft, slot7.GameId), std::tuple(2, 2, true, 0));
    EXPECT_THAT(slot7.Owner().Position(), IsNear(Vector3(-170, 30, 0)));
    EXPECT_THAT(TakeLog(LogLevel::Information), HasSubstr("生成 地板"));
}

TEST_F(StageTest, CellsOffTheGridAreErrorsOrNothingAsEachMemberSays) {
    BuildGrids();
    SetGlobal("stage", stage);
    // The grid ends at column 6 and row 3, so column 7, column 0 and row 4 are each just outside.
    // These three members raise an error.
    EXPECT_THAT(LuaError("stage:getPos(true, 7, 1)"), HasSubstr("off the grid"));
    EXPECT_THAT(LuaError("stage:SetPos2(0, 1, 5, 1)"), HasSubstr("off the grid"));
    EXPECT_THAT(LuaError("stage:SetPos_Right(1, 4, 5, 1)"), HasSubstr("off the grid"));
    // These three members pass over a cell off the grid without an error, and the loop checks that
    // no left tile took an id meanwhile.
    Lua("stage:SetCFloor(nil, 9, 9, 5, 1) stage:SetFloorStata(true, 0, 0, 1, 0) "
        "stage:SetID(false, 5, 7, 1)");
    for (const Handle<CFloor>& tile : stage->LeftUIgrounds) {
        EXPECT_EQ(tile->GameId, 0);
    }
    // Valid cells in both grids: the third argument becomes the tile's game id and the last its
    // occupation, here 4 in slot 17.
    Lua("stage:SetPos2(3, 2, 41, 2) stage:SetPos_Right(6, 3, 42, 4)");
    EXPECT_EQ(Left(*stage, 3, 2).GameId, 41);
    EXPECT_EQ(stage->RightUIgrounds.At(17)->OccType, 4);
}

TEST_F(StageTest, MarksShowOneBoxAtATimeAndHideByTheFightState) {
    BuildGrids();
    CFloor& tile = Left(*stage, 3, 2);
    // The steps act on one tile in turn and build on each other, so their order matters: the
    // stored occupation 1 lasts until SetType(7) replaces it, and 7 then lasts to the end.
    const struct {
        const char* name;
        std::function<void()> act;
        const char* box;
        int occupation;
    } steps[] = {
        {"the first occupation shows the crossed name", [&] { tile.SetType(1); }, "box_fangwei", 1},
        {"a moved occupation keeps the stored one",
         [&] { stage->SetFloorStata(true, 3, 2, 12, 5); }, "box_gongji", 1},
        {"an unknown type is stored and shows nothing new", [&] { tile.SetType(7); }, "box_gongji",
         7},
        {"a yellow mark", [&] { stage->SetFloorStata(true, 3, 2, 2, 0); }, "box_yellow", 7},
        {"kind 5 is no box",
         [&] {
             tile.ShowGround();
             tile.ShowFloor(5, 0);
         },
         "", 7},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        // The box shown and the occupation stored are checked apart, because showing a mark may
        // leave the stored type alone.
        EXPECT_EQ(BoxOn(tile), step.box);
        EXPECT_EQ(tile.OccType, step.occupation);
    }
    // Kind 5 colours the ground sprite in place of showing a box.
    EXPECT_FLOAT_EQ(tile.GroundSprite->color.a, 1);

    // In fight state 1 a hide brings the occupation back; in any other it clears the tile.
    tile.SetType(2);
    tile.ShowFloor(1, 0);
    tile.HidFloor();
    EXPECT_EQ(BoxOn(tile), "box_gongji");
    // Class-level, so it is set back to 1 at the end for the tests that follow.
    CKQBattleMgr::FightState = 2;
    // The second argument is the time until the mark hides itself: still there at 1.4 s, gone at
    // 1.6 s. Occupation 2 does not come back this time, as the fight state is no longer 1.
    tile.ShowFloor(2, 1.5f);
    RunSeconds(1.4);
    EXPECT_EQ(BoxOn(tile), "box_yellow");
    RunSeconds(0.2);
    EXPECT_EQ(BoxOn(tile), "");
    EXPECT_FLOAT_EQ(tile.GroundSprite->color.a, 0);
    CKQBattleMgr::FightState = 1;
}

TEST_F(StageTest, BoxPoolsHandOutParkedBoxesButNeverDestroyedOnes) {
    BuildGrids();
    CFloor& first = Left(*stage, 1, 1);
    CFloor& second = Left(*stage, 2, 1);
    first.CreatSle_1(CFloor::box_red);
    second.CreatSle_1(CFloor::box_red);
    EXPECT_EQ(CFloor::box_red_Go.Count(), 2);
    // Parks the first tile's box, so the third request takes that one and the pool stays at two.
    first.ShowGround();
    Left(*stage, 3, 1).CreatSle_1(CFloor::box_red);
    EXPECT_EQ(CFloor::box_red_Go.Count(), 2);

    // A hide outside fight state 1 destroys the box; within the same frame a new one is made.
    CKQBattleMgr::FightState = 2;
    // This box is on its way out but still listed in the pool, so the next request must pass it
    // by.
    second.HidFloor();
    Left(*stage, 4, 1).CreatSle_1(CFloor::box_red);
    // Two earlier entries and the new box make three.
    EXPECT_EQ(CFloor::box_red_Go.Count(), 3);
    EXPECT_EQ(BoxOn(Left(*stage, 4, 1)), "box_red");
    CKQBattleMgr::FightState = 1;
}

TEST_F(StageTest, TargetLinesMarkTheirCellsAndBlockHidesUntilTheyEnd) {
    BuildGrids();
    const Handle<NotedStageView> target = AddView(false, 9);
    // The place of column 4, row 2 in the right grid: 50 + 3 * 30 = 140 and 30.
    target->Owner().SetLocalPosition({140, 30, 0});
    // Arrays of different lengths are refused before anything is drawn or marked.
    EXPECT_THROW(
        stage->SetFloorSleLine(true, 6, 1, target, true, Array<bool>(List<bool>{false, false}),
                               Array<int>(List<int>{5, 6}), Array<int>(List<int>{2}),
                               Array<int>(List<int>{2, 1})),
        Error);
    EXPECT_FALSE(CFloor::IsLine);
    EXPECT_EQ(BoxOn(*stage->RightUIgrounds.At(GridCellIndex(5, 2))), "");
    // The marks go on columns 5 and 6 of row 2. The first takes its box from its kind, and kind 2
    // is the yellow one.
    stage->SetFloorSleLine(true, 6, 1, target, true, Array<bool>(List<bool>{false, false}),
                           Array<int>(List<int>{5, 6}), Array<int>(List<int>{2, 2}),
                           Array<int>(List<int>{2, 1}));
    EXPECT_TRUE(CFloor::IsLine);
    EXPECT_EQ(BoxOn(*stage->RightUIgrounds.At(GridCellIndex(5, 2))), "box_yellow");
    // The second entry always shows the selection box.
    EXPECT_EQ(BoxOn(*stage->RightUIgrounds.At(GridCellIndex(6, 2))), "box_xuanzhong");
    // Gives the line time to be drawn before its parts are read.
    RunSeconds(0.3);
    CFloor& start = Left(*stage, 6, 1);
    // Stops the test here if the line has no end part, since the next lines reach through it.
    ASSERT_TRUE(start.SleLine_part3);
    EXPECT_THAT(start.SleLine_part3->Position(), IsNear(Vector3(140, 30, 0)));
    // The line starts at column 6, row 1 of the left grid, which is x -200 + 150 = -50, y 0. The
    // target is 190 to the right and 30 up, a length of about 192.4, and dividing by 225 gives a
    // scale of about 0.855.
    EXPECT_NEAR(start.SleLine_part2->Child(0)->LocalScale().x,
                glm::length(Vector3(190, 30, 0)) / 225, 1e-3f);

    // While IsLine is set a hide of all tiles leaves the line standing; EndLine is what removes
    // it.
    stage->SetAllFloorHid();
    EXPECT_TRUE(start.SleLine_part1);
    stage->EndLine();
    RunFrames(1);
    EXPECT_FALSE(CFloor::IsLine);
    EXPECT_FALSE(start.SleLine_part1);
    // The whole text is compared, so the target got this one call and no other.
    EXPECT_EQ(target->calls, "EndStroke;");
    EXPECT_EQ(BoxOn(*stage->RightUIgrounds.At(GridCellIndex(6, 2))), "");
}

TEST_F(StageTest, PickingFollowsThePointerThroughTheFightCamera) {
    BuildGrids();
    stage->SetPos2(2, 3, 17, 1);
    // An occupied tile whose id is -1, to see how each picking member reports it.
    stage->SetPos2(4, 1, -1, 1);
    SetGlobal("stage", stage);
    const Handle<SceneObject> marker = SceneObject::Create("Marker");
    SetGlobal("marker", marker);

    PointAt(ScreenPointOf(true, 2, 3));
    EXPECT_EQ(Eval<int>("stage:RayGetId(0, 0)"), 17);
    // The array holds the game id, then the column, then the row.
    EXPECT_EQ(Eval<int>("stage:RayGoInFloor(marker, 0, 0, 0, 0)[0]"), 17);
    // The object lands on the tile's centre: -200 + 30 = -170 and 2 * 30 = 60.
    EXPECT_THAT(marker->Position(), IsNear(Vector3(-170, 60, 0)));
    // Puts column 2 and row 3 into one number, 2 * 10 + 3 = 23. A nil object is allowed here.
    EXPECT_EQ(Eval<int>("stage:RayAndSetGo(nil)[1] * 10 + stage:RayAndSetGo(nil)[2]"), 23);

    PointAt(ScreenPointOf(true, 4, 1));
    // The id -1 comes back as 0 from this member, but unchanged from RayAndSetGo2.
    EXPECT_EQ(Eval<int>("stage:RayGoInFloor(marker, 0, 0, 0, 0)[0]"), 0);
    EXPECT_EQ(Eval<int>("stage:RayAndSetGo2(marker, 0, 0)"), -1);

    // A right tile counts for RayGetId only; empty ground is a miss.
    PointAt(ScreenPointOf(false, 1, 1));
    EXPECT_EQ(Eval<int>("stage:RayGetId(0, 0)"), 0);
    EXPECT_EQ(Eval<int>("stage:RayGoInFloor(marker, 0, 0, 0, 0)[1]"), 0);
    PointAt({640, 700});
    EXPECT_EQ(Eval<int>("stage:RayGetId(0, 0)"), 0);
    // The 2 is the column from the earlier RayAndSetGo hit. RayGoInFloor has put 0 into its own
    // answer since, so the two do not share an array.
    EXPECT_EQ(Eval<int>("stage:RayAndSetGo(marker)[1]"), 2);  // the array is left as it was

    const Vector2 point = ScreenPointOf(true, 2, 3);
    // This member takes the screen point as arguments, so the pointer can stay on empty ground.
    // Its miss is -1, where RayGetId answers 0.
    EXPECT_EQ(stage->RayGetxy(point.x, point.y), 17);
    EXPECT_EQ(stage->RayGetxy(640, 700), -1);
    EXPECT_EQ(Eval<int>("stage:RayAndSetGo2(nil, 0, 0)"), 0);
    EXPECT_THAT(TakeLog(LogLevel::Error), HasSubstr("传入的物体为空"));
}

TEST_F(StageTest, TeardownEmptiesTheStageAndLaterCallsEndInErrorsOrNothing) {
    BuildGrids();
    AddView(true, 1);
    stage->SetFloorStata(true, 1, 1, 1, 0);
    const Handle<SceneObject> background = SceneObject::Create("Background");
    // Also emptied by the teardown, though it is class-level and not part of the grids.
    CKQBattleMgr::BGRoot = background;
    stage->CelarRoot();
    // Destroyed children are still counted until the frame ends.
    RunFrames(1);
    EXPECT_EQ(stage->FloorRoot_Left->ChildCount() + CKQBattleMgr::LeftRoot->ChildCount(), 0);
    EXPECT_FALSE(background);
    EXPECT_FALSE(stage->LeftUIgrounds);

    SetGlobal("stage", stage);
    // Members that sweep over all tiles accept that there are none, and a second teardown does
    // too.
    Lua("stage:SetAllFloorHid() stage:SetAllEmptyFloorHid() stage:SetRightFloorHid() "
        "stage:CelarRoot()");
    // Members that name one cell raise an error instead, since there is no tile to act on.
    EXPECT_THAT(LuaError("stage:SetFloorStata(true, 1, 1, 1, 0)"), HasSubstr("no tiles"));
    EXPECT_THAT(LuaError("stage:SetPos2(1, 1, 1, 1)"), HasSubstr("no tiles"));
    RunFrames(1);
}

TEST_F(StageTest, MissingSceneObjectsAreErrorsToTheScript) {
    // A manager that has had no init, so each call fails at the first scene object it lacks.
    const Handle<CKQBattleMgr> bare = SceneObject::Create("Bare")->AddComponent<CKQBattleMgr>();
    SetGlobal("bare", bare);
    // The stage's own init has hidden the flash, so that no second stage finds it.
    EXPECT_THAT(LuaError("bare:init()"), HasSubstr("WhiteScene"));
    EXPECT_THAT(LuaError("bare:ClearData()"), HasSubstr("FloorRoot_Left"));
    EXPECT_THAT(LuaError("bare:SetLop(Engine.SceneObject('Plain'), 0, 0, 0)"),
                HasSubstr("no attack-order badge"));
    // Without its tag the main camera can no longer be found, so Init has no camera to take.
    Camera::Main()->Owner().SetTag("Untagged");
    SetGlobal("camera", Handle<CMgrCamera>(camera));
    EXPECT_THAT(LuaError("camera:Init()"), HasSubstr("no fight camera"));
    // This switch depends on VirCamerasInit having run, and the error names it.
    EXPECT_THAT(LuaError("camera:FightCamera2Camera(0)"), HasSubstr("VirCamerasInit"));
}

TEST_F(StageTest, ObjectHelpersAndUnitLookUps) {
    const Handle<NotedStageView> a = AddView(true, 1), b = AddView(true, 2);
    SetGlobal("stage", stage);
    const Handle<SceneObject> badge = stage->IdToGameObj(1);
    EXPECT_EQ(badge, a->MyorderObj);
    // Handing out a badge dims it to half alpha.
    EXPECT_FLOAT_EQ(a->MyOrder->BgImg->color.a, 0.5f);
    EXPECT_FALSE(stage->IdToAniObj(3));
    EXPECT_THAT(TakeLog(LogLevel::Error), HasSubstr("没找到 "));

    // Kept here because the exchange swaps what the views' fields point to.
    const Handle<SceneObject> badgeA = a->MyorderObj, badgeB = b->MyorderObj;
    stage->Exchange(1, 2);
    // The badge moves in the hierarchy as well as in the field, so both are checked.
    EXPECT_EQ(badgeA->Parent(), &b->Owner());
    EXPECT_EQ(b->MyorderObj, badgeA);
    EXPECT_FLOAT_EQ(a->MyOrder->BgImg->color.a, 1);
    // Each view still reaches its badge's component: the one it dims is the one it hands out.
    EXPECT_EQ(stage->IdToGameObj(2), badgeA);
    EXPECT_FLOAT_EQ(badgeA->GetComponent<CUIAtkOrder>()->BgImg->color.a, 0.5f);
    EXPECT_FLOAT_EQ(badgeB->GetComponent<CUIAtkOrder>()->BgImg->color.a, 1);
    // Id 7 belongs to no view, and then the known one keeps its badge too.
    stage->Exchange(1, 7);  // swaps nothing
    EXPECT_EQ(b->MyorderObj, badgeA);

    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    SetGlobal("parent", parent);
    for (int i = 0; i < 3; ++i) {
        SceneObject::Create("Child", *parent);
    }
    // The index counts from 1, so for three children both 4 and 0 are out of range and remove
    // nothing.
    Lua("stage:DestroySunIndex(parent, 4) stage:DestroySunIndex(parent, 0) "
        "stage:SetObj(parent, 2, 5, 6)");
    RunFrames(1);
    EXPECT_EQ(parent->ChildCount(), 3);
    EXPECT_THAT(parent->LocalScale(), IsNear(Vector3(2)));
    // With -1001 the scale becomes 1 and not that number. Index 3 is now valid and removes the
    // last child.
    Lua("stage:SetObj(parent, -1001, 0, 0) stage:DestroySunIndex(parent, 3) "
        "stage:SetLayer(parent, 'Hud')");
    RunFrames(1);
    EXPECT_EQ(parent->ChildCount(), 2);
    EXPECT_THAT(parent->LocalScale(), IsNear(Vector3(1)));
    // The layer is passed down to the children.
    EXPECT_EQ(parent->Child(1)->Layer(), 9);
    EXPECT_THAT(LuaError("stage:SetLayer(parent, 'Nowhere')"), HasSubstr("Nowhere"));
}

TEST_F(StageTest, PlacementHelpersSetTheLocalValuesEachNames) {
    SetGlobal("stage", stage);
    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    // An unusual parent scale shows that the members set local values and not world ones.
    parent->SetLocalScale(Vector3(4));
    SetGlobal("parent", parent);
    const struct {
        const char* call;
        Vector3 position, scale;
        bool underParent;
    } cases[] = {
        {"stage:SetPandS(parent, o)", Vector3(0), Vector3(1), true},
        {"stage:SetPandS_2(parent, o)", {1, 2, 3}, Vector3(2), true},
        {"stage:SetObjWithoutSize(o, 5, 6)", {5, 6, 0}, Vector3(1), false},
        {"stage:SetObjAndDelay(o, 3, 7, 8, 9, 0)", {7, 8, 9}, Vector3(6), false},
        {"stage:SetLopOffset(o, 1, 1, 1, true)", {2, 3, 4}, Vector3(2), false},
        {"stage:SetLopOffset(o, 1, 1, 1, false)", Vector3(1), Vector3(2), false},
    };
    // Each case starts from a new object at 1, 2, 3 with scale 2, so whatever a member leaves
    // alone keeps those numbers. SetLopOffset with true adds, 1 + 1 = 2 and so on, and with false
    // it sets 1, 1, 1. SetObjAndDelay multiplies the scale, 2 * 3 = 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const Handle<SceneObject> o = SceneObject::Create("O");
        o->SetLocalPosition({1, 2, 3});
        o->SetLocalScale(Vector3(2));
        o->SetLocalRotation(FromEuler({0, 30, 0}));
        SetGlobal("o", o);
        Lua(c.call);
        EXPECT_THAT(o->LocalPosition(), IsNear(c.position));
        EXPECT_THAT(o->LocalScale(), IsNear(c.scale));
        EXPECT_EQ(o->Parent() == parent, c.underParent);
        Lua("Game.CKQBattleMgr.SetLocalRotateZero(o)");
        // Compares a turned direction, because a quaternion and its negative stand for the same
        // rotation.
        EXPECT_THAT(o->LocalRotation() * Vector3(0, 0, 1), IsNear(Vector3(0, 0, 1)));
    }

    const Handle<SceneObject> late = SceneObject::Create("Late");
    SetGlobal("late", late);
    // The last value is the time until the object is destroyed: alive after 0.3 s, gone after 0.7
    // s. DesObj with nil just logs a line.
    Lua("stage:SetObjAndDelay(late, 1, 0, 0, 0, 0.5) stage:DesObj(nil)");
    EXPECT_THAT(TakeLog(LogLevel::Information), HasSubstr("===================="));
    RunFrames(3, 0.1);
    EXPECT_TRUE(late);
    RunFrames(4, 0.1);
    EXPECT_FALSE(late);
}

TEST_F(StageTest, ResourceHelpersLoadByNameAndLookUpsLogWhatIsMissing) {
    SetGlobal("stage", stage);
    // Gives the loaded resource itself, while GetGameObj makes a copy that a caller may change.
    const Handle<SceneObject> original = stage->GetResourecesGo("PreGameObj/FloorInput");
    ASSERT_TRUE(original);
    const Handle<SceneObject> copy = stage->GetGameObj("PreGameObj/FloorInput");
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, original);
    EXPECT_TRUE(copy->GetComponent<CFloor>());
    // An unknown name gives a null handle here and nil from GetSprite, not an error.
    EXPECT_FALSE(stage->GetGameObj("PreGameObj/Nowhere"));
    EXPECT_TRUE(Eval<bool>("stage:GetSprite('Nowhere') == nil"));
    const Handle<Image> red = FindObject("Red")->GetComponent<Image>();
    SetGlobal("red", Handle<SceneObject>(&red->Owner()));
    Lua("stage:SetPic(red, 'Nowhere')");
    EXPECT_FALSE(red->sprite);

    // Asked before the view exists, to see the null answer and the log; after AddView the same id
    // is found on the right side.
    EXPECT_FALSE(stage->IdToAniObj_All(12));
    EXPECT_THAT(TakeLog(LogLevel::Error), HasSubstr("没找到 _Id12"));
    const Handle<NotedStageView> right = AddView(false, 12);
    EXPECT_EQ(stage->IdToAniObj_All(12), Handle<StageUnitView>(right));
}

TEST_F(StageTest, StagingMembersShowAndHideTheirParts) {
    SetGlobal("stage", stage);
    const Handle<SceneObject> buildings = SceneObject::Create("Buildings");
    stage->buildings = buildings;
    Lua("Game.CKQBattleMgr.ActiveBuildings()");
    EXPECT_TRUE(buildings->IsActiveSelf());

    const Handle<CKQBgSpr> background = SceneObject::Create("Bg")->AddComponent<CKQBgSpr>();
    background->WGRoot = SceneObject::Create("Warning");
    stage->MyCBG = background;
    // The switch outranks the other two calls: with false ShowWg has no effect, and with true the
    // warning shows even after HidWg.
    Lua("stage:SetWgShow(false) stage:ShowWg()");
    EXPECT_FALSE(background->WGRoot->IsActiveSelf());
    Lua("stage:HidWg() stage:SetWgShow(true)");
    EXPECT_TRUE(background->WGRoot->IsActiveSelf());

    const Handle<SceneObject> rightTiles = stage->FloorRoot_Right;
    SceneObject& fight = camera.FightCamera->Owner();
    const Vector3 start = fight.LocalPosition();
    // The camera takes the first and third values: it steps aside by them, and each end of the
    // reading steps it back by the same.
    const struct {
        const char* call;
        bool rightShown;
        float cameraSteps;
    } cases[] = {
        {"stage:StartPvPRead(10, 99, 20, 98, 0)", false, -1},
        {"stage:EndPvPRead(0)", true, 0},
        {"stage:ReadToPvPMain(0)", false, 1},
        {"stage:EndPvPRead(0)", true, 2},
        {"stage:StartPvpReady()", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        Lua(c.call);
        RunFrames(1);
        EXPECT_EQ(rightTiles->IsActiveSelf(), c.rightShown);
        EXPECT_THAT(fight.LocalPosition(), IsNear(start + Vector3(10, 20, 0) * c.cameraSteps));
    }

    // The warning shows over the full-screen UI, reset in place, for 3.8 s.
    stage->M_UIRoot->SetLocalScale(Vector3(3));
    Lua("stage:SetBossWarning('" + CFloor::line_path + "box_red.prefab')");
    // The next line reaches for the first child, so the test must stop if there is none.
    ASSERT_EQ(stage->M_UIRoot->ChildCount(), 1);
    const Handle<SceneObject> warning = stage->M_UIRoot->Child(0);
    EXPECT_THAT(warning->LocalScale(), IsNear(Vector3(1)));
    // 3.5 s is short of the 3.8 s, and five more steps make 4 s.
    RunFrames(35, 0.1);
    EXPECT_TRUE(warning);
    RunFrames(5, 0.1);
    EXPECT_FALSE(warning);
}

TEST_F(StageTest, MyLookAtTurnsNowAndOnceMoreLater) {
    SetGlobal("stage", stage);
    const Handle<SceneObject> marker = SceneObject::Create("Marker");
    const Handle<SceneObject> target = SceneObject::Create("Target");
    target->SetPosition({0, 0, 10});
    SetGlobal("marker", marker);
    SetGlobal("target", target);
    Lua("stage:MyLookAt(marker, target)");
    EXPECT_THAT(marker->Forward(), IsNear(Vector3(0, 0, 1)));
    // Moved between the two turns, so the second one can be told from the first.
    target->SetPosition({10, 0, 0});
    // After 0.7 s the marker still faces the old place, and after 0.9 s it has turned to the new
    // one.
    RunFrames(7, 0.1);
    EXPECT_THAT(marker->Forward(), IsNear(Vector3(0, 0, 1)));
    RunFrames(2, 0.1);
    EXPECT_THAT(marker->Forward(), IsNear(Vector3(1, 0, 0)));

    // A marker gone before the second turn ends the routine quietly.
    Lua("stage:MyLookAt(marker, target)");
    // Destroyed at once, while the routine still waits for its second turn.
    marker->DestroyNow();
    RunFrames(10, 0.1);
}

TEST_F(StageTest, SetLopPlacesABadgeAndWhitensIt) {
    const Handle<NotedStageView> view = AddView(true, 3);
    // Dims the badge to half alpha first, so that the alpha of 1 at the end can come from SetLop
    // alone.
    stage->IdToGameObj(3);
    SetGlobal("stage", stage);
    SetGlobal("badge", view->MyorderObj);
    Lua("stage:SetLop(badge, 1, 2, 3)");
    EXPECT_THAT(view->MyorderObj->LocalPosition(), IsNear(Vector3(1, 2, 3)));
    EXPECT_FLOAT_EQ(view->MyOrder->BgImg->color.a, 1);
}

TEST_F(StageTest, OnlyTheFirstSkeletalEventListenerHears) {
    SetGlobal("stage", stage);
    // The second listener would add a "g" of its own after the first one's text. The expected text
    // is "f" followed by the three arguments as they were passed: "gj", "Start" and 7.
    Lua("heard = '' stage:RegisterSpine(function(a, e, id) heard = heard .. 'f' .. a .. e .. id "
        "end) "
        "stage:RegisterSpine(function() heard = heard .. 'g' end) "
        "stage:CallSpineCell('gj', 'Start', 7)");
    EXPECT_EQ(Eval<std::string>("heard"), "fgjStart7");
}

TEST_F(StageTest, DelayedSoundsWaitOnTheStage) {
    // Delayed sounds ask this service for a component to wait on, and the stage has to be the one
    // it finds.
    EXPECT_EQ(Service<DelayedSoundHost>().find(), Handle<Component>(stage));
}

}  // namespace
}  // namespace tactics
