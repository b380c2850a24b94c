/*
 * Turns pointer input into walking, dragging, hit reports and script calls. FindPath and ItemDrag
 * look up the UI camera at start and use it to convert between screen and world points.
 * DragItemRobot and LoopDragItem share a drag between a list and its cell by the direction of
 * movement. State set at the beginning of a drag or during it decides where later events go, so
 * the handlers depend on begin, drag and end arriving in that order.
 */
#include "widgets/drag/drag_helpers.h"

#include "frame/ui/pointer_events.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/geometry.h"
#include "platform/scene/layers.h"
#include "platform/scene/physics.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/events/raycast.h"
#include "platform/ui/rect_transform.h"

namespace tactics {
namespace {

constexpr float kHitDistance = 1000;
// One bit, 32: the ray tests layer 5 alone.
constexpr int kUiLayerMask = 1 << 5;

// Gives null when no camera has that name; the users check for it and then skip their camera work.
Handle<Camera> FindUiCamera() {
    for (const Handle<Camera>& camera : Camera::All()) {
        if (camera && camera->Owner().Name() == "UI_Camera") {
            return camera;
        }
    }
    return nullptr;
}

Vector3 Flat(Vector2 position) {
    return {position, 0};
}

}  // namespace

void FindPath::OnStart() {
    uiCamera = FindUiCamera();
}

void FindPath::Tell(bool walking) const {
    if (roleMove) {
        roleMove(walking);
    }
}

void FindPath::OnFixedStep() {
    SceneObject& figure = Owner();
    const Input& input = Service<Input>();
    if (input.IsHeld() && uiCamera) {
        const Vector2 pointer = input.MousePosition();
        for (const UiHit& hit : RaycastUi(pointer)) {
            if (hit.sceneObject && hit.sceneObject->FindComponent<Button>()) {
                // Leaves the whole step, not just the new target: a walk under way pauses while
                // the pointer is held over a button.
                return;
            }
        }
        // The figure's own screen depth puts the unprojected pointer at the same distance from the
        // camera as the figure.
        const float depth = uiCamera->WorldToScreenPoint(figure.Position()).z;
        movePos = uiCamera->ScreenToWorldPoint({pointer, depth});
        offset = movePos - figure.Position();
        // Faces the target by mirroring x. This replaces the whole local scale, so any other size
        // is lost.
        figure.SetLocalScale(movePos.x >= figure.Position().x ? Vector3(1) : Vector3(-1, 1, 1));
        if (!isMove) {
            isMove = true;
            Tell(true);
        }
    }
    const Vector3 position = figure.Position();
    if (movePos == position || movePos == Vector3(0) || offset == Vector3(0)) {
        return;
    }
    const float step = static_cast<float>(mSpeed) * Time::Delta();
    // A step that would reach or pass the target arrives, whatever the speed: one longer than
    // twice the snapping distance would otherwise overshoot and swing about the target for ever.
    const bool reaches = step >= glm::distance(position, movePos);
    figure.SetPosition(position + Normalized(offset) * step);
    // At speed 30 a fixed step of 0.02 s covers 0.6 units. From 1.5 units away that leaves 0.9,
    // which is under 1, so the figure is put on the target at once.
    if (reaches || glm::distance(figure.Position(), movePos) < 1) {
        figure.SetPosition(movePos);
        isMove = false;
        Tell(false);
    }
}

void FindPath::OnDisable() {
    // With the target at its own position, the figure does not resume the old walk when enabled
    // again.
    movePos = Owner().Position();
}

void ItemDrag::OnStart() {
    uiCamera = FindUiCamera();
    tran = Owner().GetComponent<RectTransform>();
}

void ItemDrag::Reset() {
    isActive = false;
    isItemDrag = false;
}

void ItemDrag::OnStep() {
    const Input& input = Service<Input>();
    if (input.WentDown()) {
        isActive = true;
    }
    // Tested after the press, so a press and release within one frame end inactive.
    if (input.WentUp()) {
        isActive = false;
    }
    const bool hits =
        _dragType == DragType::MouseHit || (_dragType == DragType::DragAndHit && isItemDrag);
    if (!hits || !isActive || !uiCamera) {
        return;
    }
    const std::optional<RaycastHit> hit =
        Raycast(uiCamera->ScreenPointToRay(input.MousePosition()), kHitDistance, kUiLayerMask);
    if (!hit || !hit->collider) {
        return;
    }
    go = &hit->collider->Owner();
    // Reports a change of object only. `oldgo` outlives the release and Reset, so the same object
    // is reported again only after another was hit.
    if (go != oldgo) {
        oldgo = go;
        if (hitCall) {
            hitCall(go);
        }
    }
}

void ItemDrag::OnDrag(const PointerEvent& event) {
    if (_dragType == DragType::MouseHit || !uiCamera) {
        return;
    }
    SceneObject& item = Owner();
    // Only the depth of this point is kept; x and y come from the pointer. The item's origin
    // therefore jumps to the pointer, whatever spot was grabbed.
    screenSpace = uiCamera->WorldToScreenPoint(item.Position());
    screenSpace.x = event.position.x;
    screenSpace.y = event.position.y;
    item.SetPosition(uiCamera->ScreenToWorldPoint(screenSpace));
    if (!isItemDrag) {
        isItemDrag = true;
        if (dragCall) {
            dragCall(true);
        }
    }
}

void ItemDrag::OnEndDrag(const PointerEvent& /*event*/) {
    isItemDrag = false;
    if (dragCall) {
        dragCall(false);
    }
}

void DragItemRobot::OnBeginDrag(const PointerEvent& event) {
    startPos = Flat(event.position);
    // The list hears of every beginning, since the direction is not yet known, and OnEndDrag
    // closes it in the same way.
    if (s) {
        s->OnBeginDrag(event);
    }
}

void DragItemRobot::OnDrag(const PointerEvent& event) {
    const Vector2 moved = event.position - Vector2(startPos);
    // Tested before the rise, so a movement that is both sideways and upward scrolls. From (100,
    // 100) to (130, 105), x has moved 30, over 20, and clearing `V` rules out the press for this
    // drag.
    if (H && std::abs(moved.x) > kSideways) {
        if (s) {
            s->OnDrag(event);
        }
        V = false;
    }
    if (V && moved.y > kRise) {
        // Both are cleared before the callback, so the press fires once and the rest of the drag
        // neither scrolls nor presses.
        H = V = false;
        if (const Handle<UIEvent> cell = Owner().GetComponent<UIEvent>();
            cell && cell->OnPressEvent) {
            cell->OnPressEvent(cell->_Button, cell->userData);
        }
    }
}

void DragItemRobot::OnEndDrag(const PointerEvent& event) {
    H = V = true;
    if (s) {
        s->OnEndDrag(event);
    }
}

void LoopDragItem::OnWake() {
    // Set on the shared input service, so it applies beyond this cell.
    Service<Input>().multiTouchEnabled = false;
    _isDragItem = false;
}

void LoopDragItem::Register(LuaFunction begin, LuaFunction drag, LuaFunction end) {
    _begin = std::move(begin);
    _drag = std::move(drag);
    _end = std::move(end);
}

void LoopDragItem::OnBeginDrag(const PointerEvent& event) {
    // The first finger's last movement; with the mouse, the drag's own.
    const std::vector<Touch>& touches = Service<Input>().Touches();
    const Vector2 moved = touches.empty() ? event.delta : touches.front().deltaPosition;
    // Decided once for the whole drag. A movement of (10, 6) compares 5 with 6 and goes to the
    // cell; (10, 4) goes to the list, as does no movement at all.
    _isDragItem = std::abs(0.5f * moved.x) < std::abs(moved.y);
    if (_isDragItem) {
        if (_begin) {
            _begin(Flat(event.position));
        }
    } else if (_scrollRect) {
        _scrollRect->OnBeginDrag(event);
    }
}

void LoopDragItem::OnDrag(const PointerEvent& event) {
    if (_isDragItem) {
        if (_drag) {
            _drag(Flat(event.position));
        }
    } else if (_scrollRect) {
        _scrollRect->OnDrag(event);
    }
}

void LoopDragItem::OnEndDrag(const PointerEvent& event) {
    if (!_isDragItem && _scrollRect) {
        _scrollRect->OnEndDrag(event);
    }
}

void LoopDragItem::OnStep() {
    // Any release counts, even without a drag on this cell, so `_end` can be called with no
    // `_begin` before it.
    if (Service<Input>().WentUp() && _end) {
        _end(Vector3(0));
    }
}

void LoopExpeditionItem::OnStep() {
    if (_task) {
        _task();
    }
}

void ButtonTriggerUp::OnWake() {
    animator = Owner().GetComponent<Animator>();
}

void ButtonTriggerUp::OnPointerUp(const PointerEvent& event) {
    if (event.IsPrimary() && animator) {
        animator->SetTrigger("PressUp");
    }
}

void RaycastEx::OnPopulateMesh(Geometry& mesh) {
    mesh.Clear();
}

}  // namespace tactics
