/*
 * Stores a new screen size, raising sides of zero or less to 1.
 */
#include "platform/render/screen.h"

#include "platform/render/texture.h"

namespace tactics {

void Screen::Resize(int width, int height) {
    width_ = Clamp(width, 1, Texture::kMaxSide);
    height_ = Clamp(height, 1, Texture::kMaxSide);
}

}  // namespace tactics
