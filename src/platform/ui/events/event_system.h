#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/ui/events/pointer.h"

namespace tactics {

/// Turns the mouse, the fingers and the keyboard into events for the UI. Of several, the one
/// enabled first works; without one the UI does not answer.
class EventSystem : public Component {
public:
    static constexpr bool kStepsFirst = true;

    int pixelDragThreshold = 5;
    /// Whether Enter works the selected control.
    bool sendNavigationEvents = true;
    Handle<SceneObject> firstSelected;

    /// Empty when none is enabled.
    static Handle<EventSystem> Current();

    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;
    /// Ends every press and drag, without a click.
    void OnDisable() override;

    Handle<SceneObject> Selected() const { return selected_; }
    void SetSelected(Handle<SceneObject> object);
    /// Whether the mouse or any finger was over a graphic in this frame.
    bool IsPointerOverUi() const;

private:
    struct Pointer {
        PointerEvent event;
        std::vector<Handle<SceneObject>> entered;  // the one hit and its ancestors
        bool isDown = false;
        bool mayClick = false;
    };

    void StepMouse();
    void StepFingers();
    void StepKeyboard();
    void Aim(Pointer& pointer, Vector2 position);
    void Hover(Pointer& pointer, const Handle<SceneObject>& hit);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer);
    void CancelPointers();

    std::array<Pointer, 3> mouse_;  // by button; the left one also hovers
    std::map<int, Pointer> fingers_;
    Handle<SceneObject> selected_;
    /// Where the last finger left the mouse, which points at nothing until it moves from there.
    std::optional<Vector2> parkedMouse_;
    bool isStepping_ = false;
};

}  // namespace tactics
