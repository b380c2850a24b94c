/*
 * Runs tweens frame by frame and gives callers handles to control them. The player steps each
 * live, playing tween that is not in a sequence; the step uses up the delay, then Seek turns the
 * position into a pass and a progress for the motion, and reaching the end leads to Complete and
 * perhaps Kill. Handles change the same shared state between or during steps. Death is therefore
 * only a flag at first, and the list drops dead tweens once the pass is over.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace tactics {

/// Steps the tweens. A service.
class TweenPlayer {
public:
    TweenPlayer() {
        World::Current().AddToFrame(Phase::Tweens, [this] { Step(); });
    }
    TweenPlayer(const TweenPlayer&) = delete;
    TweenPlayer& operator=(const TweenPlayer&) = delete;
    ~TweenPlayer() {
        for (const Ref<TweenState>& tween : tweens) {
            tween->Discard();
        }
    }

    void Kill(const Object& target) {
        // Callbacks may add tweens and so reallocate the list: hence an index, not an iterator,
        // and a count taken first, which leaves the new ones alone.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            if (TweenState& tween = *tweens[i]; tween.target_.Is(target)) {
                tween.Kill();
            }
        }
    }

    std::vector<Ref<TweenState>> tweens;  // in the order of making

private:
    // A dead tween keeps its functions until the pass is over, since one of them may be running.
    void Step() {
        bool anyLeaves = false;
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            TweenState& tween = *tweens[i];
            // A gone target or a step that Guarded reports as failed ends the tween without
            // onKill_.
            if (tween.target_.IsGone() ||
                (tween.isAlive_ && tween.isPlaying_ && !tween.isInSequence_ &&
                 !Guarded([&] { tween.Step(Time::Delta()); }))) {
                tween.isAlive_ = false;
            }
            anyLeaves |= !tween.isAlive_;
        }
        if (anyLeaves) {
            std::erase_if(tweens, [](const Ref<TweenState>& tween) {
                if (!tween->isAlive_) {
                    tween->Discard();
                }
                return !tween->isAlive_;
            });
        }
    }
};

namespace {

/// Calls a copy, as the callback may replace itself.
void Notify(std::function<void()> callback) {  // NOLINT(performance-unnecessary-value-param)
    if (callback) {
        Guarded(callback);
    }
}

}  // namespace

// Negative and NaN durations become 0 and infinity the largest float, so duration_ is finite.
TweenState::TweenState(TweenTarget target, float seconds, std::unique_ptr<Motion> motion)
    : duration_(seconds > 0 ? std::min(seconds, std::numeric_limits<float>::max()) : 0),
      motion_(std::move(motion)),
      target_(std::move(target)) {}

double TweenState::Length() const {
    return loops_ < 0 ? std::numeric_limits<double>::infinity() : double{duration_} * loops_;
}

void TweenState::Step(float seconds) {
    if (waited_ < delay_ && !isBackward_) {
        waited_ += seconds;
        if (waited_ + kTimeTolerance < delay_) {
            return;
        }
        // Time beyond the delay goes to the motion: with a delay of 0.5, 0.4 waited and a step of
        // 0.2, the tween starts 0.1 in.
        seconds = std::max(waited_ - delay_, 0.0f);
        waited_ = delay_;
    }
    const bool isAtEnd = Seek(position_ + (isBackward_ ? -seconds : seconds));
    if (isBackward_) {
        // The old isPlaying_ is kept in the test so that a pause made in onUpdate_ holds.
        isPlaying_ = isPlaying_ && position_ > 0;
    } else if (isAtEnd && isAlive_) {
        Complete();
    }
}

// Position counts over all passes: at 2 seconds a pass and 3 loops, 5 gives pass 2 at time 0.5.
// The end, 6, gives pass 2 at time 1, not the start of a pass 3.
bool TweenState::Seek(double position) {
    if (!std::exchange(hasBegun_, true)) {
        motion_->Begin();
    }
    // At zero duration the start and the end coincide, so the sign of the position decides,
    // without the tolerance.
    const bool isAtEnd = position + kTimeTolerance >= Length() && (duration_ > 0 || position >= 0);
    position_ = isAtEnd ? Length() : std::max(position, 0.0);
    isComplete_ = isComplete_ && isAtEnd;

    double pass = 0;
    float time = position < 0 ? 0 : 1;
    if (isAtEnd) {
        pass = loops_ - 1;
    } else if (duration_ > 0) {
        const double passes = position_ / duration_;
        pass = loops_ == 1 ? 0 : std::floor(passes);
        time = static_cast<float>(passes - pass);
    }
    // Only on the way forward, and once even if a long step skips several passes.
    if (pass > pass_) {
        motion_->EndPass(ProgressAt(pass_, 1));
    }
    pass_ = pass;
    motion_->Apply(ProgressAt(pass, time));
    if (onUpdate_ && isAlive_ && !target_.IsGone()) {
        // Moved out, not copied: it may replace itself, and this runs every frame.
        std::function<void()> callback = std::exchange(onUpdate_, nullptr);
        Guarded(callback);
        if (!onUpdate_) {
            onUpdate_ = std::move(callback);
        }
    }
    return isAtEnd;
}

// Yoyo mirrors time before easing, so 0.25 in pass 1 is eased as 0.75. Incremental adds the pass
// after easing, so 0.5 in pass 2 gives 2.5.
float TweenState::ProgressAt(double pass, float time) const {
    if (loopKind_ == LoopKind::Yoyo && std::fmod(pass, 2) == 1) {
        time = 1 - time;
    }
    const float progress =
        curve_ ? curve_->Evaluate(time * curve_->Duration()) : Eased(ease_, time);
    return loopKind_ == LoopKind::Incremental ? progress + static_cast<float>(pass) : progress;
}

// Setting isComplete_ before the callback keeps it from running twice. Parts of a sequence are not
// killed here, since the sequence may rewind and play them again.
void TweenState::Complete() {
    isPlaying_ = false;
    if (std::exchange(isComplete_, true) || target_.IsGone()) {
        return;
    }
    Notify(onComplete_);
    // The completion may have restarted it.
    if (killsItself_ && isComplete_ && !isInSequence_) {
        Kill();
    }
}

// The flag is cleared first, so a Kill from within Abandon or onKill_ returns at once.
void TweenState::Kill() {
    if (!std::exchange(isAlive_, false) || target_.IsGone()) {
        return;
    }
    if (!isComplete_ && hasBegun_) {
        motion_->Abandon();
    }
    Notify(onKill_);
}

// Handles may outlast the list entry, so the motion and callbacks are released here; motion_ is
// null afterwards.
void TweenState::Discard() {
    isAlive_ = false;
    motion_.reset();
    onUpdate_ = onComplete_ = onKill_ = nullptr;
}

Tween Tween::Start(TweenTarget target, float seconds, std::unique_ptr<Motion> motion) {
    return Service<TweenPlayer>()
        .tweens.emplace_back(New<TweenState>(std::move(target), seconds, std::move(motion)))
        .Get();
}

template <class Change>
Tween Tween::With(Change change) const {
    if (IsAlive()) {
        change(*Get());
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    return With([=](TweenState& tween) { tween.delay_ = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetEase(Ease ease) const {
    return With([=](TweenState& tween) {
        // ProgressAt prefers a curve to the ease, so an old curve has to go for the ease to count.
        tween.ease_ = ease;
        tween.curve_ = nullptr;
    });
}

Tween Tween::SetCurve(Ref<Curve> curve) const {
    const bool isUsable = curve && !curve->keys.IsNoneOrEmpty();
    return isUsable ? With([&](TweenState& tween) { tween.curve_ = std::move(curve); }) : *this;
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    return With([=](TweenState& tween) {
        tween.loops_ = count == 0 ? 1 : count;
        tween.loopKind_ = kind;
    });
}

Tween Tween::SetAutoKill(bool killsItself) const {
    return With([=](TweenState& tween) { tween.killsItself_ = killsItself; });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onUpdate_ = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onComplete_ = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onKill_ = std::move(callback); });
}

bool Tween::IsAlive() const {
    return *this && Get()->isAlive_ && !Get()->target_.IsGone();
}

bool Tween::IsPlaying() const {
    return IsAlive() && Get()->isPlaying_;
}

void Tween::Play() const {
    With([](TweenState& tween) {
        tween.isPlaying_ = tween.isBackward_ ? tween.position_ > 0 : !tween.isComplete_;
    });
}

void Tween::Pause() const {
    With([](TweenState& tween) { tween.isPlaying_ = false; });
}

void Tween::PlayForward() const {
    With([](TweenState& tween) { tween.isBackward_ = false; }).Play();
}

void Tween::PlayBackward() const {
    With([](TweenState& tween) { tween.isBackward_ = true; }).Play();
}

void Tween::Restart() const {
    With([](TweenState& tween) {
        // hasBegun_ stays set, so Begin does not run again and the first start value is kept.
        tween.position_ = tween.pass_ = tween.waited_ = 0;
        tween.isComplete_ = false;
        if (tween.hasBegun_) {
            tween.motion_->Apply(0);
        }
    }).PlayForward();
}

void Tween::Kill() const {
    if (*this) {
        Get()->Kill();
    }
}

void KillTweens(const Object& target) {
    Service<TweenPlayer>().Kill(target);
}

int TweenCount() {
    // Includes the parts of sequences, and dead tweens until the next pass drops them.
    return static_cast<int>(Service<TweenPlayer>().tweens.size());
}

}  // namespace tactics
