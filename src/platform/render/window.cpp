/*
 * Opens an SDL window with an OpenGL ES 3 context, or a tiny offscreen one when nothing is to be
 * shown. The constructor sets hints, starts the video subsystem, sets the context's attributes and
 * only then creates window and context, because each step reads what was set before it. A failure
 * at any of these steps closes what was opened and throws the reason with advice.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/error.h"

namespace tactics {
namespace {

/// GL drivers do not free what they hold when they are unloaded, and are slow to load again.
void KeepLoadedLibraries() {
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t /*size*/, void* found) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            // Anything but 0 would end the walk at this library.
            return 0;
        },
        &paths);
    for (const std::string& path : paths) {
        // NOLOAD loads nothing new; it finds the library already in memory, and NODELETE then
        // marks it to stay there when its other users close it.
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

bool Window::HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        // A variable that is set but empty counts as no display.
        if (const char* value = std::getenv(variable); value && *value) {
            return true;
        }
    }
    return false;
}

Window::Window(const std::string& title, int width, int height, bool isShown) : isShown_(isShown) {
    constexpr std::string_view kNeedsGl =
        "install a driver (libegl-mesa0 and libgl1-mesa-dri), or run with --headless";
    // The driver is chosen when the subsystem starts, so this comes first. The override keeps
    // SDL's environment variable from replacing "offscreen", while a shown window lets that
    // variable win.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isShown ? "x11,wayland" : "offscreen",
                            isShown ? SDL_HINT_DEFAULT : SDL_HINT_OVERRIDE);
    // Input makes a mouse of the first finger itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window the focus also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("cannot open the display", "check DISPLAY, or run with --headless");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the frame is drawn in a texture
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               isShown ? width : 1, isShown ? height : 1,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        Fail("cannot start OpenGL ES 3", kNeedsGl);
    }
    // Must follow the creation of the context, which is what brings the driver's libraries in.
    KeepLoadedLibraries();
    // The frame loop keeps the pace.
    SDL_GL_SetSwapInterval(0);
}

void Window::Fail(std::string_view what, std::string_view advice) {
    // Taken first: closing may set an error text of its own.
    const std::string reason = SDL_GetError();
    // A constructor that throws gets no destructor call, so what is already open must be closed
    // here.
    Close();
    throw Error("{} ({}): {}", what, reason, advice);
}

// Also runs on a half-built window, where either pointer may be null. The context goes before its
// window, and both before the subsystem.
void Window::Close() {
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // A hint left at override priority would refuse the default priority of a shown window opened
    // later, which would then stay offscreen.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace tactics
