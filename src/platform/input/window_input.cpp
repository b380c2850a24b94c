/*
 * Feeds SDL's events into Input. Input calls Poll at the start of its frame; Poll empties SDL's
 * queue, and Translate turns the kinds it knows into pushes and drops the others. Pointer
 * positions are converted on the way from SDL's top left origin to the screen's bottom left one.
 * The clipboard and text entry go straight to SDL.
 */
#include "platform/input/window_input.h"

#include <SDL.h>

#include "platform/render/screen.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

// Several codes may lead to one Key: both Enter keys do, and Android's back button counts as
// Escape. Codes not listed are ignored.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
};

constexpr std::pair<int, MouseButton> kButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

/// From fractions of the window that count from its top left corner.
Vector2 OnScreen(Vector2 fraction) {
    // Turns y over: on a screen of 800 by 600, the fraction (0.25, 0.1) becomes (200, 540).
    return Vector2(fraction.x, 1 - fraction.y) * Service<Screen>().Size();
}

class WindowInput final : public Input::Source {
public:
    explicit WindowInput(Window& window) : window_(window) {
        // SDL may start with text input on; switched off here, typed text arrives only after
        // SetTextEntry(true).
        SDL_StopTextInput();
        SDL_InitSubSystem(SDL_INIT_SENSOR);
        // Keeps the first accelerometer that opens; if one fails to open, the pointer stays null
        // and the search goes on.
        for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                accelerometer_ = SDL_SensorOpen(i);
            }
        }
    }
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;
    ~WindowInput() override {
        if (accelerometer_) {
            SDL_SensorClose(accelerometer_);
        }
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }

    void Poll(Input& input) override {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            Translate(event, input);
        }
    }

    std::string Clipboard() const override {
        // SDL allocates this text and leaves it to the caller to free with SDL_free, hence the
        // deleter.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    void SetTextEntry(bool isOn) override { isOn ? SDL_StartTextInput() : SDL_StopTextInput(); }

private:
    void Translate(const SDL_Event& event, Input& input) const {
        switch (event.type) {
            case SDL_MOUSEMOTION:
                return input.Push(MoveTo(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return TranslateButton(event.button, input);
            case SDL_MOUSEWHEEL:
                return input.Push(input::Wheel{{event.wheel.preciseX, event.wheel.preciseY}});
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                // Down and motion both count as a finger that is down; Input tells them apart by
                // whether it knows the id.
                return input.Push(input::Finger{static_cast<int>(event.tfinger.fingerId),
                                                OnScreen({event.tfinger.x, event.tfinger.y}),
                                                event.type != SDL_FINGERUP});
            case SDL_KEYDOWN:
                return TranslateKey(event.key.keysym, input);
            case SDL_TEXTINPUT:
                return input.Push(Keystroke{event.text.text});
            case SDL_SENSORUPDATE: {
                // The sensor measures the push that holds the device up; the game wants gravity.
                const float* push = event.sensor.data;
                // A device lying flat and still measures about (0, 0, 9.81), which becomes (0, 0,
                // -1).
                return input.Push(input::Acceleration{Vector3(push[0], push[1], push[2]) /
                                                      -SDL_STANDARD_GRAVITY});
            }
            case SDL_WINDOWEVENT:
                return TranslateWindow(event.window, input);
            case SDL_QUIT:
                return input.Push(input::Quit());
            default:
                return;
        }
    }

    input::MouseMove MoveTo(int x, int y) const {
        // The half aims at the middle of the unit. Dividing by the window's size gives a fraction,
        // which also fits a screen with more pixels than the window has units: at 400 units and
        // 800 pixels across, x 100 gives 100.5 / 400 * 800 = 201.
        return {OnScreen((Vector2(x, y) + 0.5f) / Vector2(window_.Size()))};
    }

    void TranslateButton(const SDL_MouseButtonEvent& event, Input& input) const {
        for (const auto& [code, button] : kButtons) {
            if (code == event.button) {
                // The move goes first so that the press falls on its own place; after a press,
                // Input holds moves back until the next frame.
                input.Push(MoveTo(event.x, event.y));
                input.Push(input::MousePress{button, event.state == SDL_PRESSED});
            }
        }
    }

    static void TranslateKey(const SDL_Keysym& pressed, Input& input) {
        for (const auto& [code, key] : kKeys) {
            if (code == pressed.sym) {
                input.Push(Keystroke{"", key, (pressed.mod & KMOD_SHIFT) != 0,
                                     (pressed.mod & KMOD_CTRL) != 0});
            }
        }
    }

    void TranslateWindow(const SDL_WindowEvent& event, Input& input) const {
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The window is asked for its size in pixels, as the event's own numbers are in window
            // units.
            input.Push(input::Resize{window_.PixelSize().x, window_.PixelSize().y});
        } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            input.Push(input::Focus{event.event == SDL_WINDOWEVENT_FOCUS_GAINED});
        }
    }

    // Not owned; the window must outlive this object.
    Window& window_;
    SDL_Sensor* accelerometer_ = nullptr;
};

}  // namespace

std::unique_ptr<Input::Source> NewWindowInput(Window& window) {
    return std::make_unique<WindowInput>(window);
}

}  // namespace tactics
