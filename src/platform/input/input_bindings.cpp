/*
 * Gives scripts the Input service in three steps: the enumerations and the touch value, the state
 * of this frame, and calls that push events. Pushed events join the same queue as the window's. A
 * script that pushes and then reads at once therefore still sees the old state, until BeginFrame
 * has applied the event.
 */
#include "platform/bindings.h"
#include "platform/input/input.h"
#include "platform/reflect/registry.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

Input& In() {
    return Service<Input>();
}

void DescribeKinds(Registry& registry) {
    registry.Enum<MouseButton>("MouseButton", {{"Left", MouseButton::Left},
                                               {"Right", MouseButton::Right},
                                               {"Middle", MouseButton::Middle}});
    registry.Enum<TouchPhase>("TouchPhase", {{"Began", TouchPhase::Began},
                                             {"Moved", TouchPhase::Moved},
                                             {"Stationary", TouchPhase::Stationary},
                                             {"Ended", TouchPhase::Ended}});
    // Key::None gets no name here; it is what a Keystroke with typed text carries.
    registry.Enum<Key>("Key", {{"Backspace", Key::Backspace},
                               {"Delete", Key::Delete},
                               {"Enter", Key::Enter},
                               {"Escape", Key::Escape},
                               {"Tab", Key::Tab},
                               {"Left", Key::Left},
                               {"Right", Key::Right},
                               {"Up", Key::Up},
                               {"Down", Key::Down},
                               {"Home", Key::Home},
                               {"End", Key::End},
                               {"A", Key::A},
                               {"C", Key::C},
                               {"V", Key::V},
                               {"X", Key::X}});
    registry.Value<Touch>("Touch")
        .Field("fingerId", &Touch::fingerId)
        .Field("phase", &Touch::phase)
        .Field("position", &Touch::position)
        .Field("deltaPosition", &Touch::deltaPosition);
}

// The properties touchCount and GetTouch belong together: valid indices run from 0 to touchCount -
// 1, and others throw. Lifted fingers count too in the frame in which they end, so a loop has to
// look at the phase.
void DescribeState(Registry& registry) {
    registry.Statics("Input")
        .StaticProperty("mousePosition", [] { return In().MousePosition(); })
        .StaticProperty("wheel", [] { return In().Wheel(); })
        .StaticProperty("acceleration", [] { return In().Acceleration(); })
        .StaticProperty("touchCount", [] { return static_cast<int>(In().Touches().size()); })
        .StaticProperty(
            "multiTouchEnabled", [] { return In().multiTouchEnabled; },
            [](bool isOn) { In().multiTouchEnabled = isOn; })
        .StaticProperty(
            "clipboard", [] { return In().Clipboard(); },
            [](const std::string& text) { In().SetClipboard(text); })
        .StaticMethod(
            "IsHeld", [](MouseButton b) { return In().IsHeld(b); }, MouseButton::Left)
        .StaticMethod(
            "WentDown", [](MouseButton b) { return In().WentDown(b); }, MouseButton::Left)
        .StaticMethod(
            "WentUp", [](MouseButton b) { return In().WentUp(b); }, MouseButton::Left)
        .StaticMethod("GetTouch", [](int index) { return In().GetTouch(index); })
        .StaticMethod("WasPressed", [](Key key) { return In().WasPressed(key); });
}

void DescribeInjection(Registry& registry) {
    // Adds to the same "Input" name that DescribeState uses.
    registry.Statics("Input")
        .StaticMethod("Click", [](Vector2 position) { In().Click(position); })
        .StaticMethod("MoveMouse", [](Vector2 position) { In().Push(input::MouseMove{position}); })
        .StaticMethod(
            "PressMouse",
            [](bool isDown, MouseButton button) {
                // The button comes last in the script's call so that it can default to Left; the
                // event itself wants it first.
                In().Push(input::MousePress{button, isDown});
            },
            MouseButton::Left)
        .StaticMethod("TurnWheel",
                      [](float notches) {
                          // Only y is set, the axis that ScrollAxis reads: 3 notches make it 0.3.
                          In().Push(input::Wheel{{0, notches}});
                      })
        .StaticMethod("Finger",
                      [](int id, Vector2 position, bool isDown) {
                          // A tap takes two calls, one with isDown true and one with false. Pushed
                          // together, the first leaves the touch as Began in one frame, and the
                          // second waits and ends it in the next.
                          In().Push(input::Finger{id, position, isDown});
                      })
        .StaticMethod("Type", [](const std::string& text) { In().Push(Keystroke{text}); })
        .StaticMethod(
            "PressKey",
            [](Key key, bool shift, bool control) {
                // The text stays empty, so a key press types nothing. In turn, Type with "a" does
                // not make WasPressed true for Key::A.
                In().Push(Keystroke{"", key, shift, control});
            },
            false, false)
        .StaticMethod("Tilt", [](Vector3 value) { In().Push(input::Acceleration{value}); })
        .StaticMethod("SetFocus", [](bool hasFocus) { In().Push(input::Focus{hasFocus}); })
        .StaticMethod("Resize", [](int width, int height) {
            // Queued like the rest, so the Screen changes size only when BeginFrame applies the
            // event.
            In().Push(input::Resize{width, height});
        });
}

}  // namespace

void DescribeInput(Registry& registry) {
    DescribeKinds(registry);
    DescribeState(registry);
    DescribeInjection(registry);
}

}  // namespace tactics
