/*
 * Plays many tweens as one by driving them from a single parent tween. The builder calls give each
 * part a start time and take it away from the player; Start then moves the layout into a
 * SequenceMotion. From there Apply turns the parent's progress into a time in seconds and seeks
 * the parts to it, so the parent's loops and backward play reach them too.
 */
#include "platform/tween/sequence.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"

namespace tactics {

class SequenceMotion : public Motion {
public:
    explicit SequenceMotion(TweenSequence layout) : layout_(std::move(layout)) {}
    SequenceMotion(const SequenceMotion&) = delete;
    SequenceMotion& operator=(const SequenceMotion&) = delete;
    ~SequenceMotion() override {
        for (const TweenSequence::Part& part : layout_.parts_) {
            part.tween->isAlive_ = false;
        }
    }

    /// Takes the tween out of the player's hands; returns its delay and its length.
    static std::pair<double, double> Claim(TweenState& tween) {
        if (tween.loops_ < 0) {
            throw Error("an endless tween cannot be part of a sequence");
        }
        tween.isInSequence_ = true;
        return {tween.delay_, tween.Length()};
    }

    void Apply(float progress) override {
        const double time = progress >= 1 ? layout_.length_ : Clamp01(progress) * layout_.length_;
        const std::vector<TweenSequence::Part>& parts = layout_.parts_;
        if (time < time_) {
            // The latest first, so that each property ends at its earliest value.
            std::for_each(parts.rbegin(), parts.rend(), [time](const TweenSequence::Part& part) {
                // Seek(-1) puts a part back to its start and clears isComplete_, even at zero
                // length, so it can complete again.
                if (part.tween.IsAlive() && part.tween->hasBegun_ && time < part.start) {
                    part.tween->Seek(-1);
                }
            });
        }
        time_ = time;
        for (const auto& [tween, start] : parts) {
            // A finished part is skipped until time falls below its end, so it does not keep
            // writing its end value.
            const bool isOver = tween->isComplete_ && time >= start + tween->Length();
            if (tween.IsAlive() && time + kTimeTolerance >= start && !isOver &&
                tween->Seek(std::max(time - start, 0.0))) {
                tween->Complete();
            }
        }
    }

    // When a 2 second parent restarts from 1.9 to 0.1, this first takes the parts to 2, so the
    // late ones still complete.
    void EndPass(float progress) override { Apply(progress); }

    void Abandon() override {
        for (const TweenSequence::Part& part : layout_.parts_) {
            part.tween.Kill();
        }
    }

private:
    TweenSequence layout_;
    double time_ = 0;
};

TweenSequence& TweenSequence::Append(const Tween& tween) {
    lastStart_ = length_;
    return Join(tween);
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    if (tween.IsAlive()) {
        const auto [delay, length] = SequenceMotion::Claim(*tween);
        // With lastStart_ 1, a delay of 0.5 and a length of 2, the part starts at 1.5 and length_
        // becomes at least 3.5.
        parts_.push_back({tween, lastStart_ + delay});
        length_ = std::max(length_, lastStart_ + delay + length);
    }
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    lastStart_ = length_;
    length_ += seconds > 0 ? seconds : 0;
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    return Append(TweenNothing(nullptr, 0).OnComplete(std::move(callback)));
}

Tween TweenSequence::Start(TweenTarget target) {
    // Read first, since the exchange below empties this builder.
    const auto seconds = static_cast<float>(length_);
    return Tween::Start(std::move(target), seconds,
                        std::make_unique<SequenceMotion>(std::exchange(*this, {})))
        .SetEase(Ease::Linear);
}

}  // namespace tactics
