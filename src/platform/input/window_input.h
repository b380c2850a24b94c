#pragma once

#include "platform/input/input.h"
#include "platform/render/window.h"

namespace tactics {

/// The window's events, the system's clipboard and the accelerometer. The window must outlive it.
std::unique_ptr<Input::Source> NewWindowInput(Window& window);

}  // namespace tactics
