#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/math.h"

// Positions are the screen's pixels from its bottom left corner.

namespace tactics {

enum class MouseButton { Left, Right, Middle };
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// The keys that edit text or leave a form. The letters are there for their shortcuts.
enum class Key {
    None,
    Backspace,
    Delete,
    Enter,
    Escape,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    A,
    C,
    V,
    X
};

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0};
    Vector2 deltaPosition{0};  // since the last frame
};

/// Either typed text, or a key that went down or repeats.
struct Keystroke {
    std::string text;
    Key key = Key::None;
    bool shift = false;
    bool control = false;
};

namespace input {

struct MouseMove {
    Vector2 position;
};
struct MousePress {
    MouseButton button;
    bool isDown;
};
struct Wheel {
    Vector2 notches;  // y is positive away from the player
};
/// A finger that is down at that place, or was lifted there.
struct Finger {
    int id;
    Vector2 position;
    bool isDown;
};
struct Acceleration {
    Vector3 value;  // in g
};
struct Focus {
    bool hasFocus;
};
struct Resize {
    int width, height;
};
struct Quit {};

using Event = std::variant<MouseMove, MousePress, Wheel, Finger, Keystroke, Acceleration, Focus,
                           Resize, Quit>;

}  // namespace input

/// What the player does, as it stands for this frame. A service. The first finger also moves the
/// mouse and holds its left button.
class Input {
public:
    /// The window's side of input; without one the clipboard is the application's own.
    class Source {
    public:
        virtual ~Source() = default;
        /// Pushes what has happened since the last frame.
        virtual void Poll(Input& input) = 0;
        virtual std::string Clipboard() const = 0;
        virtual void SetClipboard(const std::string& text) = 0;
        virtual void SetTextEntry(bool isOn) = 0;
    };

    /// While false, fingers after the first are ignored.
    bool multiTouchEnabled = true;

    Input();
    void SetSource(std::unique_ptr<Source> source) { source_ = std::move(source); }

    /// The one way in, for the window, tests and scripts alike. It counts from the next frame. A
    /// frame shows a pointer where it went down or up, so what it does next waits a frame more.
    void Push(input::Event event) { pending_.push_back(std::move(event)); }
    /// Pushes a move, a press and a release of the left button, which take two frames.
    void Click(Vector2 position);

    Vector2 MousePosition() const { return mousePosition_; }
    bool IsHeld(MouseButton button = MouseButton::Left) const { return State(button).isHeld; }
    bool WentDown(MouseButton button = MouseButton::Left) const;
    bool WentUp(MouseButton button = MouseButton::Left) const;
    /// Notches turned in this frame.
    Vector2 Wheel() const { return wheel_; }
    /// The wheel as the axis that zooms: 0.1 a notch.
    float ScrollAxis() const { return wheel_.y * 0.1f; }

    /// Oldest first; a lifted finger stays for one frame.
    const std::vector<Touch>& Touches() const { return touches_; }
    /// An index without a touch is an error.
    Touch GetTouch(int index) const;

    /// This frame's, in order.
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes_; }
    bool WasPressed(Key key) const;
    /// While a text is being edited: brings up the input method or the screen keyboard.
    void SetTextEntry(bool isOn);

    /// In g. Zero on a device without the sensor.
    Vector3 Acceleration() const { return acceleration_; }

    std::string Clipboard() const { return source_ ? source_->Clipboard() : clipboard_; }
    void SetClipboard(const std::string& text);

private:
    struct ButtonState {
        bool isHeld = false;
        bool hasChanged = false;  // in this frame
    };

    const ButtonState& State(MouseButton button) const;
    void BeginFrame();
    // Each returns false if the event has to wait for the next frame.
    bool Apply(const input::MouseMove& move);
    bool Apply(const input::MousePress& press);
    bool Apply(const input::Wheel& wheel);
    bool Apply(const input::Finger& finger);
    bool BeginTouch(const input::Finger& finger);
    bool Apply(const Keystroke& keystroke);
    bool Apply(const input::Acceleration& acceleration);
    bool Apply(const input::Focus& focus);
    bool Apply(const input::Resize& resize);
    bool Apply(const input::Quit& quit);

    std::unique_ptr<Source> source_;
    std::deque<input::Event> pending_;
    Vector2 mousePosition_{0};
    std::array<ButtonState, 3> buttons_;
    Vector2 wheel_{0};
    std::vector<Touch> touches_;
    std::optional<int> mouseFinger_;
    std::vector<Keystroke> keystrokes_;
    Vector3 acceleration_{0};
    std::string clipboard_;
};

}  // namespace tactics
