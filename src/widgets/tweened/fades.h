#pragma once

#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/graphic.h"

// The tweens of colours and fades that the UI components share.

namespace tactics {

inline Tween TweenColor(Graphic& graphic, Color end, float seconds) {
    return TweenValue(
        graphic, [&graphic] { return graphic.color; },
        [&graphic](Color color) { graphic.color = color; }, end, seconds);
}

/// Only the alpha; the colour stays.
inline Tween TweenFade(Graphic& graphic, float alpha, float seconds) {
    return TweenValue(
        graphic, [&graphic] { return graphic.color.a; },
        [&graphic](float value) { graphic.color.a = value; }, alpha, seconds);
}

inline Tween TweenFade(CanvasGroup& group, float alpha, float seconds) {
    return TweenValue(
        group, [&group] { return group.alpha; }, [&group](float value) { group.alpha = value; },
        alpha, seconds);
}

}  // namespace tactics
