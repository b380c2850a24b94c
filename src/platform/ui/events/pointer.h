#pragma once

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace tactics {

/// A mouse button or a finger, as the handlers below see it. Positions are screen pixels.
struct PointerEvent {
    static constexpr int kMouse = -1;

    /// A finger's id, or kMouse.
    int pointerId = kMouse;
    /// A finger counts as the left one.
    MouseButton button = MouseButton::Left;
    Vector2 position{0};
    /// Since the last frame.
    Vector2 delta{0};
    Vector2 pressPosition{0};
    /// In notches of the wheel.
    Vector2 scrollDelta{0};
    bool dragging = false;
    /// The topmost object under the pointer.
    Handle<SceneObject> hit;
    /// The objects that took the press and the drag.
    Handle<SceneObject> pressed;
    Handle<SceneObject> dragged;
    /// Of the canvas that was pressed, or else of the one under the pointer; empty for an overlay.
    Handle<Camera> camera;

    bool IsPrimary() const { return button == MouseButton::Left; }
};

// A component takes events by deriving from these. An event goes to the nearest object, from the
// one hit upward, that has a running handler for it; entering and leaving go to all of them.
// The order is down, drag begin, drags, up, click, drag end.

struct PointerEnterHandler {
    virtual void OnPointerEnter(const PointerEvent& event) = 0;

protected:
    ~PointerEnterHandler() = default;
};

struct PointerExitHandler {
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~PointerExitHandler() = default;
};

struct PointerDownHandler {
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// Goes to the object that was pressed, wherever the pointer is by then.
struct PointerUpHandler {
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// Released over the object that was pressed, with no other object dragged in between.
struct PointerClickHandler {
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

struct DragHandler {
    /// At the press, which may or may not become a drag.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// Whether the drag begins with the first movement instead of at the threshold.
    virtual bool DragsAtOnce() const { return false; }

protected:
    ~DragHandler() = default;
};

struct ScrollHandler {
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

/// A press selects its object, which then gets the keyboard.
struct SelectionHandler {
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnKeystroke(const Keystroke& /*keystroke*/) {}
    /// Enter was pressed, and the event system sends navigation events.
    virtual void OnSubmit() {}

protected:
    ~SelectionHandler() = default;
};

/// Lets the pointer through parts of the graphics on and below its object.
struct RaycastFilter {
    virtual bool IsRaycastLocationValid(Vector2 screen, const Handle<Camera>& camera) = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace tactics
