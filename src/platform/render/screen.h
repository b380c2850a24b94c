#pragma once

#include <optional>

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
    /// Whether the game asks for the whole screen, without the device's bars.
    bool fullScreen = false;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vector2 Size() const { return {width_, height_}; }
    /// Each side is kept within what a texture can have.
    void Resize(int width, int height);
    /// Where no notch or rounded corner of the device covers the picture: all of it by default.
    Rect SafeArea() const { return safeArea_.value_or(Rect{0, 0, Size().x, Size().y}); }
    void SetSafeArea(std::optional<Rect> area) { safeArea_ = area; }

private:
    int width_ = 1280;
    int height_ = 720;
    std::optional<Rect> safeArea_;
};

}  // namespace tactics
