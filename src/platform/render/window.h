#pragma once

#include <string>

#include "platform/core/math.h"

struct SDL_Window;

namespace tactics {

/// The window and its OpenGL ES 3 context, which is current for as long as this lives.
class Window {
public:
    /// Whether there is a desktop to put a window on.
    static bool HasDisplay();

    /// One that is not shown needs no display. A failure is an Error that says what to do.
    Window(const std::string& title, int width, int height, bool isShown);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { Close(); }

    bool IsShown() const { return isShown_; }
    /// In the units of pointer events, which on a dense display are not pixels.
    glm::ivec2 Size() const;
    glm::ivec2 PixelSize() const;
    void SwapBuffers();

private:
    [[noreturn]] void Fail(std::string_view what, std::string_view advice);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool isShown_;
};

}  // namespace tactics
