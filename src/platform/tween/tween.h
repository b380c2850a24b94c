#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/curve.h"
#include "platform/core/handle.h"
#include "platform/reflect/deep_copy.h"
#include "platform/tween/ease.h"

namespace tactics {

enum class LoopKind { Restart, Yoyo, Incremental };

constexpr int kEndlessLoops = -1;

/// What a tween belongs to: an entity, a record, or nothing. The tween does not keep it alive and
/// dies silently with it, so the tween's functions may hold a plain pointer to it.
class TweenTarget {
public:
    TweenTarget(std::nullptr_t = nullptr) {}
    TweenTarget(Entity& entity) : identity_(&entity), entity_(&entity) {}
    TweenTarget(Record& record) : identity_(&record), record_(record.weak_from_this()) {}

    bool IsGone() const { return identity_ && !entity_ && record_.expired(); }
    bool Is(const Object& object) const { return identity_ == &object && !IsGone(); }

private:
    const Object* identity_ = nullptr;
    AnyHandle entity_;
    std::weak_ptr<Record> record_;
};

/// What a tween moves. tweens.h has the usual ones.
class Motion {
public:
    virtual ~Motion() = default;

    /// Once, when the delay is over: the moment to read the start value.
    virtual void Begin() {}
    /// 0 is the start and 1 the end; eases overshoot, and incremental loops go on past 1.
    virtual void Apply(float progress) = 0;
    /// A pass of a loop ended within this step, at this progress.
    virtual void EndPass(float /*progress*/) {}
    /// The tween was killed after it began and before it ended.
    virtual void Abandon() {}
};

/// The run of one tween. Use it through Tween.
class TweenState : public SharedRecord {
public:
    TweenState(TweenTarget target, float seconds, std::unique_ptr<Motion> motion);

private:
    friend class Tween;
    friend class TweenPlayer;
    friend class SequenceMotion;

    double Length() const;
    void Step(float seconds);
    /// Returns whether that is the end.
    bool Seek(double position);
    float ProgressAt(double pass, float time) const;
    void Complete();
    void Kill();
    void Discard();

    bool isAlive_ = true;
    bool isPlaying_ = true;
    bool isBackward_ = false;
    bool hasBegun_ = false;
    bool isComplete_ = false;
    bool killsItself_ = true;
    bool isInSequence_ = false;
    Ease ease_ = Ease::Unset;
    LoopKind loopKind_ = LoopKind::Restart;
    int loops_ = 1;
    float duration_;  // of one pass
    float delay_ = 0;
    float waited_ = 0;
    double position_ = 0;  // seconds, over all passes
    double pass_ = 0;
    std::unique_ptr<Motion> motion_;
    TweenTarget target_;
    Ref<Curve> curve_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;
};

/// A handle to a tween; an empty or stale one is harmless. A tween does nothing in the call that
/// makes it. It runs on game time, in the order of making, whether or not its target is active.
class Tween : public Ref<TweenState> {
public:
    using Ref::Ref;

    /// A duration that is not above 0 jumps to the end when the delay is over.
    static Tween Start(TweenTarget target, float seconds, std::unique_ptr<Motion> motion);

    Tween SetDelay(float seconds) const;
    Tween SetEase(Ease ease) const;
    /// The curve's whole length is one pass. None leaves the ease as it is.
    Tween SetCurve(Ref<Curve> curve) const;
    /// `count` passes in all, or kEndlessLoops.
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    /// On by default. Without it, a completed tween stays and can be played again.
    Tween SetAutoKill(bool killsItself) const;

    // Each replaces the one set before.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Also follows the completion of a tween that kills itself, but not the target's death.
    Tween OnKill(std::function<void()> callback) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    void Play() const;
    void Pause() const;
    void PlayForward() const;
    /// It stops at its start without completing.
    void PlayBackward() const;
    /// From the first start value, delay included.
    void Restart() const;
    /// Stops it where it is, without its completion.
    void Kill() const;

private:
    template <class Change>
    Tween With(Change change) const;
};

/// Kills every tween that belongs to `target`.
void KillTweens(const Object& target);

/// How many tweens exist.
int TweenCount();

}  // namespace tactics
