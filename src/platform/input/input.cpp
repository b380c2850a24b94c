/*
 * Turns a queue of pushed events into a state for one frame. BeginFrame clears what belonged to
 * the last frame, lets the source push its news, then hands the queued events to the Apply
 * overloads in order. An Apply that returns false stops the queue, which keeps that event and
 * those behind it for the next frame. So a press and a release that arrive together still show as
 * two changes, one frame apart.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/core/list.h"
#include "platform/device/device.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"

namespace tactics {

Input::Input() {
    World::Current().AddToFrame(Phase::Input, [this] { BeginFrame(); });
}

void Input::Click(Vector2 position) {
    Push(input::MouseMove{position});
    Push(input::MousePress{MouseButton::Left, true});
    Push(input::MousePress{MouseButton::Left, false});
}

const Input::ButtonState& Input::State(MouseButton button) const {
    const auto index = static_cast<int>(button);
    if (index < 0 || index >= std::ssize(buttons_)) {
        throw Error("there is no mouse button {}", index);
    }
    return buttons_[index];
}

bool Input::WentDown(MouseButton button) const {
    return State(button).hasChanged && IsHeld(button);
}

bool Input::WentUp(MouseButton button) const {
    return State(button).hasChanged && !IsHeld(button);
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= std::ssize(touches_)) {
        ThrowBadIndex(index, static_cast<int>(touches_.size()));
    }
    return touches_[index];
}

bool Input::WasPressed(Key key) const {
    return std::ranges::count(keystrokes_, key, &Keystroke::key) > 0;
}

void Input::SetTextEntry(bool isOn) {
    if (source_) {
        source_->SetTextEntry(isOn);
    }
}

void Input::SetClipboard(const std::string& text) {
    if (source_) {
        source_->SetClipboard(text);
    } else {
        clipboard_ = text;
    }
}

void Input::BeginFrame() {
    for (ButtonState& button : buttons_) {
        button.hasChanged = false;
    }
    wheel_ = Vector2(0);
    keystrokes_.clear();
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2(0);
    }
    if (source_) {
        source_->Poll(*this);
    }
    // A focus hook may push more, which waits.
    for (size_t left = pending_.size(); left > 0; --left) {
        input::Event event = std::move(pending_.front());
        pending_.pop_front();
        if (!std::visit([this](const auto& kind) { return Apply(kind); }, event)) {
            // Back to the front, ahead of events pushed meanwhile, so the order of arrival holds.
            pending_.push_front(std::move(event));
            break;
        }
    }
}

bool Input::Apply(const input::MouseMove& move) {
    // Once a button has changed, the pointer stays where that happened for the rest of the frame.
    // A move to the same place passes, as it need not hold up the queue.
    if (std::ranges::any_of(buttons_, &ButtonState::hasChanged)) {
        return move.position == mousePosition_;
    }
    mousePosition_ = move.position;
    return true;
}

bool Input::Apply(const input::MousePress& press) {
    // A press of a held button, or a release of a free one, is used up without effect. IsHeld also
    // throws for a button outside the array, before it is indexed below.
    if (IsHeld(press.button) == press.isDown) {
        return true;
    }
    ButtonState& button = buttons_[static_cast<size_t>(press.button)];
    if (button.hasChanged) {
        return false;
    }
    button = {.isHeld = press.isDown, .hasChanged = true};
    return true;
}

bool Input::Apply(const input::Wheel& wheel) {
    wheel_ += wheel.notches;
    return true;
}

bool Input::Apply(const input::Finger& finger) {
    const auto touch = std::ranges::find(touches_, finger.id, &Touch::fingerId);
    if (touch == touches_.end()) {
        return !finger.isDown || BeginTouch(finger);
    }
    // Began and Ended each last a whole frame, so further news of this finger waits.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
        return false;
    }
    if (finger.position != touch->position) {
        // Adds up over several moves in a frame: from x 10 to 14 to 20 the delta is 4 + 6 = 10.
        touch->deltaPosition += finger.position - std::exchange(touch->position, finger.position);
        touch->phase = TouchPhase::Moved;
    }
    if (!finger.isDown) {
        touch->phase = TouchPhase::Ended;
    }
    if (mouseFinger_ == finger.id) {
        mousePosition_ = finger.position;
        if (!finger.isDown) {
            Apply(input::MousePress{MouseButton::Left, false});
            mouseFinger_.reset();
        }
    }
    return true;
}

bool Input::BeginTouch(const input::Finger& finger) {
    // A finger lifted in this frame is still in the list, so a new one would count as the second.
    // It waits until BeginFrame has removed the lifted one.
    if (std::ranges::count(touches_, TouchPhase::Ended, &Touch::phase) > 0) {
        return false;
    }
    if (touches_.empty()) {
        // The press comes first because it may be refused, and then nothing else may have changed.
        // The position is set directly, as Apply for a move could refuse it after the press.
        if (!Apply(input::MousePress{MouseButton::Left, true})) {
            return false;
        }
        mousePosition_ = finger.position;
        mouseFinger_ = finger.id;
    } else if (!multiTouchEnabled) {
        return true;
    }
    touches_.push_back({finger.id, TouchPhase::Began, finger.position});
    return true;
}

bool Input::Apply(const Keystroke& keystroke) {
    keystrokes_.push_back(keystroke);
    return true;
}

bool Input::Apply(const input::Acceleration& acceleration) {
    acceleration_ = acceleration.value;
    return true;
}

bool Input::Apply(const input::Focus& focus) {
    World::Current().SetFocus(focus.hasFocus);
    return true;
}

bool Input::Apply(const input::Resize& resize) {
    Service<Screen>().Resize(resize.width, resize.height);
    return true;
}

bool Input::Apply(const input::Quit& /*quit*/) {
    Service<Device>().Quit(0);
    return true;
}

}  // namespace tactics
