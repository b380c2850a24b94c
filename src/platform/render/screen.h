#pragma once

#include "platform/core/math.h"

namespace tactics {

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, AutoRotation };

/// The picture that the player sees, in pixels. A service.
class Screen {
public:
    // What the game wishes of a device that turns. A desktop window stays as it is.
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    bool autorotateToLandscape = true;
    bool autorotateToPortrait = true;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vector2 Size() const { return {width_, height_}; }
    /// Each side is kept within what a texture can have.
    void Resize(int width, int height);

private:
    int width_ = 1280;
    int height_ = 720;
};

}  // namespace tactics
