/*
 * Turns touches, mouse and keys into handler calls on UI objects. For a pointer, Aim finds the
 * topmost hit, Hover sends exits and enters, and Press, Drag and Release follow. They share one
 * PointerEvent, which carries the pressed and dragged objects from step to step. Aim has to come
 * first, since the others read its hit and delta. Only the first enabled system steps. Keys go to
 * the selected object, which a press changes.
 */
#include "platform/ui/events/event_system.h"

#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/ui/events/raycast.h"
#include "platform/ui/ui_component.h"

namespace tactics {
namespace {

struct EnabledEventSystems {
    std::vector<Handle<EventSystem>> all;
};

// Starts with the object itself and climbs through its parents; null if none has a running handler
// of that kind.
template <class Handler>
Handle<SceneObject> NearestWith(Handle<SceneObject> object) {
    while (object && !FindRunning<Handler>(*object)) {
        object = object->Parent();
    }
    return object;
}

// Params and Args are deduced apart, so a handler that takes a const reference accepts a plain
// object here.
template <class Handler, class... Params, class... Args>
void Send(Handle<SceneObject> object, void (Handler::*handle)(Params...),
          const Args&... arguments) {
    if (object) {
        ForEachRunning<Handler>(
            *object, [&](Handler& handler) { Guarded([&] { (handler.*handle)(arguments...); }); });
    }
}

}  // namespace

Handle<EventSystem> EventSystem::Current() {
    const auto& all = Service<EnabledEventSystems>().all;
    return all.empty() ? nullptr : all.front();
}

void EventSystem::OnEnable() {
    // Joins at the end: the system enabled earliest stays current until it is disabled, then the
    // next one takes over.
    Service<EnabledEventSystems>().all.emplace_back(this);
}

void EventSystem::OnStart() {
    if (!selected_) {
        SetSelected(firstSelected);
    }
}

void EventSystem::OnDisable() {
    std::erase(Service<EnabledEventSystems>().all, this);
    if (!isStepping_) {
        CancelPointers();
    }
}

void EventSystem::CancelPointers() {
    std::vector<Pointer> pointers(mouse_.begin(), mouse_.end());
    // The members are emptied before any handler runs; the releases and exits below work on the
    // copies.
    mouse_ = {};
    for (auto& [id, finger] : std::exchange(fingers_, {})) {
        pointers.push_back(std::move(finger));
    }
    for (Pointer& pointer : pointers) {
        // Keeps Release from sending a click; the up, the end of a drag and the exits are still
        // sent.
        pointer.mayClick = false;
        Release(pointer);
        Hover(pointer, nullptr);
    }
}

void EventSystem::OnStep() {
    if (Current() != this) {
        return;
    }
    // A handler may disable this, but the pointers must stay until their events are over.
    isStepping_ = true;
    Guarded([this] {
        StepFingers();
        StepMouse();
        StepKeyboard();
    });
    isStepping_ = false;
    if (!IsActiveAndEnabled()) {
        CancelPointers();
    }
}

void EventSystem::StepFingers() {
    for (const Touch& touch : std::vector(Service<Input>().Touches())) {
        const auto [entry, isNew] = fingers_.try_emplace(touch.fingerId);
        Pointer& finger = entry->second;
        if (isNew) {
            finger.event.pointerId = touch.fingerId;
            // Makes the first delta zero; Aim would otherwise measure it from a place where this
            // finger never was.
            finger.event.position = touch.position;
        }
        Aim(finger, touch.position);
        Hover(finger, finger.event.hit);
        touch.phase == TouchPhase::Began ? Press(finger) : Drag(finger);
        if (touch.phase == TouchPhase::Ended) {
            Release(finger);
            // A lifted finger is over nothing, so whatever it had entered gets its exit before the
            // entry goes.
            Hover(finger, nullptr);
            fingers_.erase(entry);
        }
    }
}

void EventSystem::StepMouse() {
    const Input& input = Service<Input>();
    Pointer& left = mouse_.front();
    if (!input.Touches().empty()) {
        // While fingers are down the mouse is let go, and its place is remembered. Afterwards it
        // stays ignored until it moves from there or a button goes down.
        parkedMouse_ = input.MousePosition();
        Release(left);
        Hover(left, nullptr);
        return;
    }
    if (parkedMouse_ == input.MousePosition() && !input.WentDown()) {
        return;
    }
    parkedMouse_.reset();
    for (size_t i = 0; i < mouse_.size(); ++i) {
        const auto button = static_cast<MouseButton>(i);
        Pointer& pointer = mouse_[i];
        // The left pointer goes on even when idle, because it also carries the hovering and the
        // wheel.
        if (&pointer != &left && !pointer.isDown && !input.WentDown(button)) {
            continue;
        }
        pointer.event.button = button;
        Aim(pointer, input.MousePosition());
        if (&pointer == &left) {
            Hover(left, left.event.hit);
        }
        // For a pointer that is up, Drag does nothing, as it has no dragged object.
        input.WentDown(button) ? Press(pointer) : Drag(pointer);
        // Not an else of the press: a button that went down and up within one step gets both.
        if (!input.IsHeld(button)) {
            Release(pointer);
        }
    }
    left.event.scrollDelta = input.Wheel();
    if (input.Wheel() != Vector2(0)) {
        Send(NearestWith<ScrollHandler>(left.event.hit), &ScrollHandler::OnScroll, left.event);
    }
}

void EventSystem::StepKeyboard() {
    for (const Keystroke& keystroke : std::vector(Service<Input>().Keystrokes())) {
        // selected_ is read anew for each send, so a handler that moves the selection also
        // redirects the submit and the keystrokes that follow.
        Send(selected_, &SelectionHandler::OnKeystroke, keystroke);
        if (keystroke.key == Key::Enter && sendNavigationEvents) {
            Send(selected_, &SelectionHandler::OnSubmit);
        }
    }
}

void EventSystem::Aim(Pointer& pointer, Vector2 position) {
    PointerEvent& event = pointer.event;
    // The exchange stores the new position and yields the old one: from x 100 to 130 the delta is
    // 30.
    event.delta = position - std::exchange(event.position, position);
    const std::vector<UiHit> hits = RaycastUi(position);
    const UiHit top = hits.empty() ? UiHit() : hits.front();
    event.hit = top.sceneObject;
    // A held pointer keeps the camera it was pressed with, even when it moves over another canvas
    // or off the UI.
    if (!pointer.isDown) {
        event.camera = top.camera;
    }
}

void EventSystem::Hover(Pointer& pointer, const Handle<SceneObject>& hit) {
    // entered lists the hit first and then its parents, so its front alone tells whether the hit
    // changed.
    if (pointer.entered.empty() ? !hit : pointer.entered.front() == hit) {
        return;
    }
    std::vector<Handle<SceneObject>> now;
    for (Handle<SceneObject> object = hit; object; object = object->Parent()) {
        now.push_back(object);
    }
    // Objects in both lists hear nothing: moving from one child to its sibling sends an exit and
    // an enter to the children, none to their parent.
    const std::vector<Handle<SceneObject>> before = std::exchange(pointer.entered, now);
    for (const Handle<SceneObject>& object : before) {
        if (std::ranges::find(now, object) == now.end()) {
            Send(object, &PointerExitHandler::OnPointerExit, pointer.event);
        }
    }
    for (const Handle<SceneObject>& object : now) {
        if (std::ranges::find(before, object) == before.end()) {
            Send(object, &PointerEnterHandler::OnPointerEnter, pointer.event);
        }
    }
}

void EventSystem::Press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    pointer.isDown = pointer.mayClick = true;
    event.pressPosition = event.position;
    event.delta = Vector2(0);
    event.pressed = event.hit;
    // The nearest object that handles a down, a click or an up takes the press. The drag target is
    // sought separately and may be a parent further up.
    while (event.pressed && !FindRunning<PointerDownHandler>(*event.pressed) &&
           !FindRunning<PointerClickHandler>(*event.pressed) &&
           !FindRunning<PointerUpHandler>(*event.pressed)) {
        event.pressed = event.pressed->Parent();
    }
    event.dragged = NearestWith<DragHandler>(event.hit);
    // A press on nothing selectable passes null, which clears the selection.
    SetSelected(NearestWith<SelectionHandler>(event.hit));
    Send(event.pressed, &PointerDownHandler::OnPointerDown, event);
    Send(event.dragged, &DragHandler::OnPotentialDrag, event);
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    const auto* handler = event.dragged ? FindRunning<DragHandler>(*event.dragged) : nullptr;
    if (!handler || event.delta == Vector2(0)) {
        return;
    }
    if (!event.dragging) {
        // Measured from the press rather than by this step's delta, so slow movement adds up to a
        // drag as well.
        const float travel = glm::distance(event.position, event.pressPosition);
        if (travel < static_cast<float>(pixelDragThreshold) && !handler->DragsAtOnce()) {
            return;
        }
        event.dragging = true;
        // Dragging a scroll view by a button inside it gives up the button's click; an object that
        // is itself dragged may still be clicked.
        pointer.mayClick = event.pressed == event.dragged;
        Send(event.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(event.dragged, &DragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer) {
    if (!std::exchange(pointer.isDown, false)) {
        return;
    }
    PointerEvent& event = pointer.event;
    // Decided before OnPointerUp runs, which might change the objects. Letting go over a child of
    // the pressed object counts, unless a nearer click handler lies between.
    const bool isClick = pointer.mayClick && event.pressed &&
                         NearestWith<PointerClickHandler>(event.hit) == event.pressed;
    Send(event.pressed, &PointerUpHandler::OnPointerUp, event);
    if (isClick) {
        Send(event.pressed, &PointerClickHandler::OnPointerClick, event);
    }
    if (event.dragging) {
        Send(event.dragged, &DragHandler::OnEndDrag, event);
    }
    // Cleared only now, so the handlers above still see the drag and its objects.
    event.dragging = false;
    event.pressed = event.dragged = nullptr;
}

void EventSystem::SetSelected(Handle<SceneObject> object) {
    if (object != selected_) {
        // selected_ already holds the new object while OnDeselect runs. If that handler selects
        // something else, the check below skips the OnSelect that is out of date.
        Send(std::exchange(selected_, object), &SelectionHandler::OnDeselect);
        if (selected_ == object) {
            Send(object, &SelectionHandler::OnSelect);
        }
    }
}

bool EventSystem::IsPointerOverUi() const {
    return !mouse_.front().entered.empty() || std::ranges::any_of(fingers_, [](const auto& finger) {
        return !finger.second.entered.empty();
    });
}

}  // namespace tactics
