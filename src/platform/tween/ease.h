#pragma once

namespace tactics {

/// Templates and scripts give these as numbers. Unset, and any unknown number, means OutQuad.
enum class Ease {
    // clang-format off
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    // clang-format on
};

/// The progress at a time from 0 to 1. It is exactly 0 and 1 at the ends and may overshoot between.
float Eased(Ease ease, float time);

}  // namespace tactics
