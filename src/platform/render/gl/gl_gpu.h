#pragma once

#include <memory>

#include "platform/render/gpu.h"
#include "platform/render/window.h"

namespace tactics {

/// Draws with the window's OpenGL ES 3 context. The window must outlive it.
std::unique_ptr<Gpu> NewGlGpu(Window& window);

}  // namespace tactics
