/*
 * Drives drag, walk, tilt and hit-area components with made-up input and checks where things end
 * up and which callbacks ran. Events pushed into the Input service take effect in the frames run
 * afterwards, so each test pushes, runs frames and then compares. C++ and Lua work on the same
 * objects through globals. Lua callbacks append to one string, `log`, which a test reads and
 * empties between steps, so the notes also prove the order and number of calls.
 */
#include "widgets/drag/drag_helpers.h"

#include "frame/ui/pointer_events.h"
#include "frame/ui/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/physics.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/events/raycast.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "support/game_test.h"
#include "widgets/drag/tilt.h"
#include "widgets/texts/text_effects.h"

namespace tactics {
namespace {

/// The UI of a 1280 by 720 screen, on which a unit of "UI_Full" is a pixel; input goes in as a
/// player's would.
class DragHelpers : public GameTest {
protected:
    DragHelpers() {
        Spawn(
            R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]})");
        manager = SceneObject::Create("Mgr_UI")->AddComponent<CMgrUI>().Get();
        manager->Init();
        // `note(text)` makes a callback that appends the text, its arguments joined by commas, and
        // a space: a call of note('drag') with true adds "dragtrue ". Counting with select('#')
        // keeps nil arguments, which appear as "nil". Vectors are printed to one decimal; the
        // pcall is there because reading `z` from other userdata may raise an error.
        Lua(R"(log = ''
            local function shown(value)
                if type(value) == 'userdata' and pcall(function() return value.z end) then
                    return string.format('%.1f,%.1f,%.1f', value.x, value.y, value.z)
                end
                return tostring(value)
            end
            function note(text)
                return function(...)
                    local parts = {}
                    for i = 1, select('#', ...) do parts[i] = shown((select(i, ...))) end
                    log = log .. text .. table.concat(parts, ',') .. ' '
                end
            end)");
        RunFrames(1);
    }

    /// A rectangle of that size centred on that point of the screen.
    Handle<SceneObject> Box(const char* name, Vector2 center, Vector2 size,
                            Handle<SceneObject> parent = nullptr) {
        // Without a parent the box hangs from the full-screen root, so `center` is a screen
        // position. With one, it is measured from the parent's lower left corner.
        const Handle<SceneObject> box =
            SceneObject::Create(name, parent ? *parent : *manager->GetFullRoot());
        box->AddComponent<Image>();
        const Handle<RectTransform> rectangle = box->GetComponent<RectTransform>();
        // Both anchors sit in the lower left corner, which makes the anchored position an offset
        // from there and the size delta the full size.
        rectangle->SetAnchors(Vector2(0), Vector2(0));
        rectangle->SetSizeDelta(size);
        rectangle->SetAnchoredPosition(center);
        // The name doubles as the Lua global, so it has to be a valid Lua identifier wherever a
        // script uses it.
        SetGlobal(name, box);
        return box;
    }

    /// Presses, moves through the points a frame each, and releases.
    void Drag(std::initializer_list<Vector2> path) {
        bool first = true;
        for (const Vector2& at : path) {
            // The move goes in before the press, so the press lands on the first point and not
            // where the pointer was left by an earlier drag.
            input.Push(input::MouseMove{at});
            if (std::exchange(first, false)) {
                input.Push(input::MousePress{MouseButton::Left, true});
            }
            RunFrames(1);
        }
        // Released where the last move ended, so the release adds no movement of its own.
        input.Push(input::MousePress{MouseButton::Left, false});
        RunFrames(2);
    }

    // Empties the log as it reads it, so the next call returns only what was noted since.
    std::string TakeNotes() {
        const auto notes = Eval<std::string>("log");
        Lua("log = ''");
        return notes;
    }

    // A plain pointer to a component that belongs to the "Mgr_UI" object; it is valid only while
    // that object lives.
    CMgrUI* manager = nullptr;
    Input& input = Service<Input>();
};

/// A list 400 wide whose cell rises to press and slides sideways to scroll.
class ListCell : public DragHelpers {
protected:
    ListCell() {
        // The view covers x from 440 to 840 and y from 160 to 560. The content's left edge meets
        // the view's, which puts the cell's centre at 440 + 200 = 640 and 160 + 200 = 360, the
        // point where the drags begin.
        const Handle<SceneObject> view = Box("View", {640, 360}, {400, 400});
        scroll = view->AddComponent<ScrollRect>();
        scroll->vertical = false;
        // With no inertia and no limits the content follows the pointer and stops with it, so the
        // tests can work out its position.
        scroll->inertia = false;
        scroll->movementType = MovementType::Unrestricted;
        const Handle<SceneObject> content = Box("Content", {1000, 200}, {2000, 400}, view);
        scroll->content = content->GetComponent<RectTransform>();
        cell = Box("cell", {200, 200}, {100, 100}, content);
    }

    float ContentX() const { return scroll->content->AnchoredPosition().x; }

    Handle<ScrollRect> scroll;
    Handle<SceneObject> cell;
};

TEST_F(ListCell, ASidewaysDragScrollsTheListAndARiseFirstPressesTheCell) {
    cell->AddComponent<DragItemRobot>()->s = scroll;
    // Its own hold does not press here: only the rise does.
    Lua("local event = cell:AddComponent(Game.UIEvent)  event.userData = 'data'"
        "  event.OnPressEvent = note('press')  event.enabled = false");
    const float start = ContentX();
    // The first movement is sideways, which gives the whole drag to the list: the rise of 20 at
    // the end no longer presses the cell.
    Drag({{640, 360}, {634, 360}, {612, 360}, {600, 380}});
    EXPECT_LT(ContentX(), start - 30);
    EXPECT_EQ(TakeNotes(), "");

    const float scrolled = ContentX();
    // Here the rise of 6 comes first and presses once. The 80 pixels to the left that follow must
    // not scroll the list.
    Drag({{640, 360}, {640, 366}, {640, 366.3f}, {600, 370}, {560, 380}});
    // The press callback gets nil and then the event's `userData`.
    EXPECT_EQ(TakeNotes(), "pressnil,data ");
    EXPECT_FLOAT_EQ(ContentX(), scrolled);
}

TEST_F(ListCell, AMostlyVerticalFirstMoveBelongsToTheCell) {
    Lua("local item = cell:AddComponent(Game.LoopDragItem)  item._scrollRect = View:GetComponent("
        "Engine.ScrollRect)  item:Register(note('begin'), note('drag'), note('end'))");
    // Adding the item turns multi-touch off for the whole input service.
    EXPECT_FALSE(input.multiTouchEnabled);
    // The first move decides who owns the drag; the second goes 40 to the left for either owner to
    // use. Lifting needs a frame of its own, as the finger's state is sent as separate events.
    const auto fingerDrag = [&](Vector2 first) {
        const Vector2 at{640, 360};
        input.Push(input::Finger{1, at, true});
        RunFrames(1);
        input.Push(input::Finger{1, at + first, true});
        RunFrames(1);
        input.Push(input::Finger{1, at + first - Vector2(40, 0), true});
        RunFrames(1);
        input.Push(input::Finger{1, at + first - Vector2(40, 0), false});
        RunFrames(2);
    };
    const float start = ContentX();
    // A rise of 6 for 10 across is steep enough for the cell, while the 5 for 10 further down goes
    // to the list. The limit lies between the two.
    fingerDrag({10, 6});
    const std::string notes = TakeNotes();
    EXPECT_THAT(notes, HasSubstr("begin"));
    EXPECT_THAT(notes, HasSubstr("drag"));
    EXPECT_THAT(notes, HasSubstr("end0.0,0.0,0.0"));
    EXPECT_FLOAT_EQ(ContentX(), start);

    fingerDrag({10, 5});
    EXPECT_EQ(TakeNotes(), "end0.0,0.0,0.0 ");
    // The pointer's net way is 10 - 40 = -30, and the list follows it in full from the press on.
    EXPECT_FLOAT_EQ(ContentX(), start - 30);

    // A finger lifted anywhere, with no drag, still ends; so does the mouse.
    input.Push(input::Finger{2, {10, 10}, true});
    RunFrames(1);
    input.Push(input::Finger{2, {10, 10}, false});
    RunFrames(2);
    EXPECT_EQ(TakeNotes(), "end0.0,0.0,0.0 ");
    // A steep first move with the mouse begins a drag just as a finger does.
    Drag({{640, 360}, {641, 380}, {641, 400}});
    EXPECT_THAT(TakeNotes(), HasSubstr("begin"));
}

TEST_F(DragHelpers, AFigureWalksToTheTouchUnlessAButtonIsThere) {
    Box("button", {100, 100}, {100, 100})->AddComponent<Button>();
    const Handle<SceneObject> figure = SceneObject::Create("Figure");
    const Handle<Camera> camera = manager->GetUICamera();
    // Placed at depth 50 in front of the UI camera, the same depth at which the target is worked
    // out below, so the walk stays in one plane.
    figure->SetPosition(camera->ScreenToWorldPoint({640, 360, 50}));
    const Handle<FindPath> walker = figure->AddComponent<FindPath>();
    SetGlobal("walker", walker);
    Lua("walker:RoleMove(note('walk'))");
    RunFrames(1);
    const Vector3 start = figure->Position();

    input.Push(input::MouseMove{{100, 100}});
    // The button stays held from here until after the pointer has moved off the button; holding it
    // there is enough to set a target, with no new press.
    input.Push(input::MousePress{MouseButton::Left, true});
    RunFrames(5);
    EXPECT_EQ(figure->Position(), start) << "over a button";
    EXPECT_EQ(TakeNotes(), "");

    input.Push(input::MouseMove{{400, 360}});
    RunFrames(1, 0.02);
    input.Push(input::MousePress{MouseButton::Left, false});
    const Vector3 target = camera->ScreenToWorldPoint({400, 360, 50});
    EXPECT_EQ(walker->movePos, target);
    // The target lies to the left of the figure, which is shown by mirroring it in x.
    EXPECT_EQ(figure->LocalScale(), Vector3(-1, 1, 1));
    const float distance = glm::distance(start, target);
    // At 30 units a second a frame of 0.02 seconds covers 0.6. The tolerance admits anything from
    // no step to two.
    EXPECT_NEAR(glm::distance(figure->Position(), start), 0.6f, 0.61f);
    RunSeconds(distance / 30 + 0.2);
    EXPECT_EQ(figure->Position(), target);
    EXPECT_FALSE(walker->isMove);
    // The callback runs once with true when the walk starts and once with false on arrival, not on
    // every frame.
    EXPECT_EQ(TakeNotes(), "walktrue walkfalse ");

    // A target at the origin is never walked to.
    walker->movePos = Vector3(0);
    figure->SetPosition({5, 5, 5});
    RunFrames(5);
    EXPECT_EQ(figure->Position(), Vector3(5, 5, 5));
}

TEST_F(DragHelpers, AFastFigureArrivesInsteadOfOvershooting) {
    const Handle<SceneObject> figure = SceneObject::Create("Figure");
    const Handle<FindPath> walker = figure->AddComponent<FindPath>();
    // At this speed the 30 units take only 0.03 seconds, so a full step can be longer than the way
    // that is left; the figure must then stop exactly on the target.
    walker->mSpeed = 1000;
    RunFrames(1);
    figure->SetPosition({10, 0, 0});
    walker->movePos = {40, 0, 0};
    // The way still to go, 40 - 10 = 30, set by hand along with the target because no touch does
    // it here.
    walker->offset = {30, 0, 0};
    RunFrames(3);
    EXPECT_EQ(figure->Position(), Vector3(40, 0, 0));
}

TEST_F(DragHelpers, AHitTestReportsEachNewObjectOnceAndDragsEndWithFalse) {
    const Handle<Camera> camera = manager->GetUICamera();
    const Handle<SceneObject> a = SceneObject::Create("A");
    a->SetLayer(5);
    a->AddComponent<BoxCollider>();
    a->SetLocalScale(Vector3(20));
    // The collider stands behind the screen point that the drag passes twice.
    a->SetPosition(camera->ScreenToWorldPoint({300, 300, 200}));
    const Handle<SceneObject> item = Box("item", {640, 360}, {100, 100});
    Lua("local drag = item:AddComponent(Game.ItemDrag)  drag._dragType = "
        "Game.ItemDrag.DragType.MouseHit  drag:BindHit(function(go) log = log .. go.name .. ' ' "
        "end)  drag:DragCall(note('drag'))");
    RunFrames(1);
    const Vector3 placed = item->Position();
    // Goes from the item to A, to an empty place and back to A. A is noted only the first time,
    // and a hit-testing drag calls back with false at its end but never with true.
    Drag({{640, 360}, {300, 300}, {800, 600}, {300, 300}});
    EXPECT_EQ(TakeNotes(), "A dragfalse ");
    EXPECT_EQ(item->Position(), placed);

    // In this mode the item itself moves, and the callback gets true once however many moves
    // follow.
    item->GetComponent<ItemDrag>()->_dragType = ItemDrag::DragType::ItemDrag;
    Drag({{640, 360}, {650, 360}, {700, 400}});
    EXPECT_EQ(TakeNotes(), "dragtrue dragfalse ");
    EXPECT_NE(item->Position(), placed);
}

TEST_F(DragHelpers, TiltTurnsTheTargetTowardItsGoalsForTheChosenAxes) {
    const Handle<SceneObject> back = SceneObject::Create("Back");
    back->SetLocalEulerAngles({0, 10, 0});
    const Handle<MobileScreenOrientation> tilt =
        SceneObject::Create("Tilt")->AddComponent<MobileScreenOrientation>();
    SetGlobal("tilt", tilt);
    Lua("tilt:SetTarget(Engine.Find('Back'))");
    // Pushed once; the reading stays in force for all the frames below.
    input.Push(input::Acceleration{{0.5f, 0.2f, 0.1f}});
    RunFrames(1);
    // y alone: the turn goal moves a fifth of the way to -(0.5 × 35).
    EXPECT_NEAR(tilt->m_tagerTransform.y, -3.5f, 1e-4f);
    EXPECT_EQ(tilt->m_tagerTransform.x, 0);
    RunFrames(60);
    // The goal settles at -17.5, and angles are read back from 0 to 360, so the target ends near
    // 342.5.
    EXPECT_NEAR(back->LocalEulerAngles().y, 360 - 17.5f, 0.5f);

    tilt->motionAxial1 = MobileScreenOrientation::MotionAxial::x;
    tilt->motionAxial2 = MobileScreenOrientation::MotionAxial::x;
    const Vector3 goals = tilt->m_tagerTransform;
    RunFrames(5);
    EXPECT_EQ(tilt->m_tagerTransform, goals);

    // The goals still hold the earlier turn, so a target that stays at 0 shows that they are not
    // applied.
    tilt->motionAxial1 = MobileScreenOrientation::MotionAxial::None;
    tilt->motionAxial2 = MobileScreenOrientation::MotionAxial::None;
    back->SetLocalEulerAngles({0, 0, 0});
    RunFrames(5);
    EXPECT_THAT(back->LocalEulerAngles(), IsNear(Vector3(0)));

    tilt->motionAxial1 = MobileScreenOrientation::MotionAxial::All;
    tilt->motionAxial2 = MobileScreenOrientation::MotionAxial::All;
    // Moves the target instead of turning it: the goal of 0.2 × 35 = 7 is scaled by 1.5 and
    // negated, giving y = -10.5.
    tilt->motionMode = MobileScreenOrientation::MotionMode::Postion;
    RunFrames(60);
    EXPECT_NEAR(tilt->m_tagerTransform.x, 0.2f * 35, 0.01f);
    EXPECT_NEAR(back->LocalPosition().y, -0.2f * 35 * 1.5f, 0.1f);
    // Brings back the rotation the target had when it was handed over, y = 10, and ends the
    // following, so the position must hold although the tilt is unchanged.
    Lua("tilt:StopAndReset()");
    EXPECT_THAT(back->LocalEulerAngles(), IsNear(Vector3(0, 10, 0)));
    const Vector3 stopped = back->LocalPosition();
    RunFrames(5);
    EXPECT_EQ(back->LocalPosition(), stopped);
}

TEST_F(DragHelpers, AnInvisibleHitAreaTakesThePointerAndDrawsNothing) {
    // Built by hand because Box would add an Image, which could take the pointer in place of the
    // component under test.
    const Handle<SceneObject> area = SceneObject::Create("Area", *manager->GetFullRoot());
    const Handle<RaycastEx> hit = area->AddComponent<RaycastEx>();
    const Handle<RectTransform> rectangle = area->GetComponent<RectTransform>();
    rectangle->SetAnchors(Vector2(0), Vector2(0));
    rectangle->SetSizeDelta({100, 100});
    rectangle->SetAnchoredPosition({300, 300});
    RunFrames(1);
    // The area spans 250 to 350 in both directions, so this point is inside but off its centre.
    const std::vector<UiHit> hits = RaycastUi({310, 290});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().sceneObject, area);
    EXPECT_TRUE(hit->GetMesh().vertices.empty());
}

TEST_F(DragHelpers, AWanderingTextStaysWithinItsButton) {
    const Handle<SceneObject> button = Box("Wander", {300, 200}, {200, 100});
    // The path is in the space of the UI root, where it starts, in the button.
    const Handle<SceneObject> text = SceneObject::Create("WanderText", *manager->GetUIRoot());
    text->SetPosition(button->Position());
    const Handle<TextMove> wander = text->AddComponent<TextMove>();
    wander->pbtn = button->GetComponent<RectTransform>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(wander->xmax - wander->xmin, 200);
    EXPECT_FLOAT_EQ(wander->ymax - wander->ymin, 100);
    // Samples once a second for 25 seconds, time enough for several changes of direction to show.
    // The 0.01 allows for rounding at the edges.
    for (int second = 0; second < 25; ++second) {
        RunSeconds(1);
        const Vector3 at = text->LocalPosition();
        EXPECT_GE(at.x, wander->xmin - 0.01f);
        EXPECT_LE(at.x, wander->xmax + 0.01f);
        EXPECT_GE(at.y, wander->ymin - 0.01f);
        EXPECT_LE(at.y, wander->ymax + 0.01f);
    }
}

TEST_F(DragHelpers, ALeftReleaseTriggersTheButtonsAnimator) {
    // No transition leads back from "Up", so the right button, which must not set the trigger, has
    // to be tried before the left one.
    AddToPackage("Anim/Button.controller", R"({
        "parameters": [{"name": "PressUp", "type": "Trigger"}],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle"}, {"name": "Up"}],
            "transitions": [{"from": "Idle", "to": "Up",
                             "conditions": [{"parameter": "PressUp", "mode": "If"}]}]}]})");
    const Handle<SceneObject> button = Spawn(R"({"name": "Pressed", "components": [
        {"type": "Image"}, {"type": "Animator", "runtimeAnimatorController": "Anim/Button.controller"},
        {"type": "ButtonTriggerUp"}]})");
    // Passing false keeps the local values instead of the world position; the rectangle is then
    // laid out like a Box.
    button->SetParent(manager->GetFullRoot(), false);
    const Handle<RectTransform> rectangle = button->GetComponent<RectTransform>();
    rectangle->SetAnchors(Vector2(0), Vector2(0));
    rectangle->SetSizeDelta({100, 100});
    rectangle->SetAnchoredPosition({500, 500});
    const Handle<Animator> animator = button->GetComponent<Animator>();
    RunFrames(2);
    const auto isUp = [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Up"); };

    input.Push(input::MouseMove{{500, 500}});
    input.Push(input::MousePress{MouseButton::Right, true});
    RunFrames(1);
    input.Push(input::MousePress{MouseButton::Right, false});
    RunFrames(3);
    EXPECT_FALSE(isUp());
    input.Click({500, 500});
    RunFrames(3);
    EXPECT_TRUE(isUp());
}

TEST_F(DragHelpers, ACellTaskRunsEveryFrame) {
    const Handle<SceneObject> cell = SceneObject::Create("cell");
    SetGlobal("cell", cell);
    Lua("ticks = 0  cell:AddComponent(Game.LoopExpeditionItem):Register(function() ticks = "
        "ticks + 1 end)");
    // The callback is registered before the first of these frames, so three frames give exactly
    // three calls.
    RunFrames(3);
    EXPECT_EQ(Eval<int>("ticks"), 3);
}

}  // namespace
}  // namespace tactics
