#pragma once

#include <functional>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/script/lua_value.h"
#include "platform/ui/events/pointer.h"
#include "platform/ui/graphics/graphic.h"

namespace tactics {

class Animator;
class Camera;
class RectTransform;
class ScrollRect;

/// Walks its figure, in fixed steps, to where the player holds a finger or the left button,
/// unless a button lies under the pointer.
class FindPath : public Component {
public:
    /// The camera "UI_Camera", found at start.
    Handle<Camera> uiCamera;
    /// The walk's target in world space; (0, 0, 0) is never walked to.
    Vector3 movePos{0};
    /// From the figure toward the target.
    Vector3 offset{0};
    /// Told true when a walk starts and false on arrival.
    LuaFunction roleMove;
    bool isMove = false;
    /// World units a second.
    int mSpeed = 30;

    void OnStart() override;
    void OnFixedStep() override;
    void OnDisable() override;

    void RoleMove(LuaFunction pFun) { roleMove = std::move(pFun); }

private:
    void Tell(bool walking) const;
};

/// A UI item that drags, reports the 3D object under the pointer on the UI layer, or both.
class ItemDrag : public Component, public DragHandler {
public:
    enum class DragType { ItemDrag, MouseHit, DragAndHit };

    DragType _dragType = DragType::ItemDrag;
    Handle<Camera> uiCamera;
    /// Hit last, and reported last.
    Handle<SceneObject> go;
    Handle<SceneObject> oldgo;
    Vector3 screenSpace{0};
    /// The left button or a finger is down.
    bool isActive = false;
    /// From the first drag movement to the end of the drag.
    bool isItemDrag = false;
    Handle<RectTransform> tran;
    LuaFunction hitCall;
    LuaFunction dragCall;

    void OnStart() override;
    void OnStep() override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Called with each new object under the pointer.
    void BindHit(LuaFunction pFun) { hitCall = std::move(pFun); }
    /// Called true at the first drag movement, false at the end of every drag.
    void DragCall(LuaFunction pFun) { dragCall = std::move(pFun); }
    void Reset();
};

/// On a list cell: a sideways drag scrolls the list, a rise first presses the cell's UIEvent.
class DragItemRobot : public Component, public DragHandler {
public:
    static constexpr float kSideways = 20;  // pixels
    static constexpr float kRise = 0.1f;    // pixels

    Handle<ScrollRect> s;
    /// The pointer when the drag began.
    Vector3 startPos{0};
    /// The list may still be scrolled, and the press may still fire, in this drag.
    bool H = true;
    bool V = true;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
};

/// On a cell of a recycling list: a mostly vertical drag belongs to the cell and goes to the
/// scripts, any other to the list. Lifting the finger anywhere ends it for the scripts.
class LoopDragItem : public Component, public DragHandler {
public:
    Handle<ScrollRect> _scrollRect;
    bool _isDragItem = false;
    /// Given the pointer as (x, y, 0); `_end` always (0, 0, 0).
    LuaFunction _begin;
    LuaFunction _drag;
    LuaFunction _end;

    void OnWake() override;
    void OnStep() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void Register(LuaFunction begin, LuaFunction drag, LuaFunction end);
};

/// Calls a script's task every frame.
class LoopExpeditionItem : public Component {
public:
    LuaFunction _task;

    void OnStep() override;

    void Register(LuaFunction task) { _task = std::move(task); }
};

/// Sets the trigger "PressUp" of the animator on its object when a press of the left button or a
/// finger ends.
class ButtonTriggerUp : public Component, public PointerUpHandler {
public:
    /// Taken when the component wakes.
    Handle<Animator> animator;

    void OnWake() override;
    void OnPointerUp(const PointerEvent& event) override;
};

/// Takes the pointer like a graphic, and draws nothing.
class RaycastEx : public Graphic {
public:
    void OnPopulateMesh(Geometry& mesh) override;
};

}  // namespace tactics
