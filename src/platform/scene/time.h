#pragma once

namespace tactics {

/// The clocks, in seconds since the world began. They move only between frames and fixed steps.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A longer frame counts as this long on the game's clock.
    static constexpr double kMaxFrameStep = 1.0 / 3;

    /// Game time, which follows the time scale. Within a fixed step, the time of that step.
    static float Now() { return static_cast<float>(state_.now); }
    static double PreciseNow() { return state_.now; }
    /// The game time that this frame or fixed step covers.
    static float Delta() { return state_.delta; }

    static float Real() { return static_cast<float>(state_.real); }
    static double PreciseReal() { return state_.real; }
    static float UnscaledDelta() { return state_.unscaledDelta; }

    /// 0 until the first frame begins.
    static int Frame() { return state_.frame; }

    static float Scale() { return state_.scale; }
    /// From 0 to 100; counts from the next frame.
    static void SetScale(float scale);

private:
    friend class World;

    struct State {
        double now, real;
        float delta, unscaledDelta, scale;
        int frame;
    };
    static constexpr State kStart{0, 0, 0, 0, 1, 0};

    static inline State state_ = kStart;
};

/// Sums of frame steps are not exact; a moment this close counts as reached.
constexpr double kTimeTolerance = 1e-6;

}  // namespace tactics
