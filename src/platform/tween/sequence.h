#pragma once

#include <functional>
#include <vector>

#include "platform/tween/tween.h"

namespace tactics {

/// Lays tweens out in time, to be played as one. A tween given to it no longer runs by itself; its
/// delay, ease, loops and completion still count.
class TweenSequence {
public:
    /// After everything so far. An endless tween is an error.
    TweenSequence& Append(const Tween& tween);
    /// Together with what was appended last.
    TweenSequence& Join(const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);

    /// The whole as a tween, with a linear ease. Killing it kills its parts.
    Tween Start(TweenTarget target = nullptr);

private:
    friend class SequenceMotion;

    struct Part {
        Tween tween;
        double start = 0;  // seconds, with the tween's delay
    };

    std::vector<Part> parts_;
    double lastStart_ = 0;
    double length_ = 0;
};

}  // namespace tactics
