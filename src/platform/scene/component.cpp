/*
 * Carries a component from waking through enabling, starting and stepping to its destruction.
 * Synchronize compares the state that is wanted with the one last reported and runs the hooks
 * owed. SetStepping keeps the world's lists in line with it, holding a component among the pending
 * starts until RunStart. Flags change before their hooks run, so a hook may call back in here.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace tactics {

void Component::SetEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (owner_) {
        Synchronize();
    }
}

// Every hook may change everything, so each test looks at the state afresh.
void Component::Synchronize() {
    const auto isActive = [this] { return owner_->IsActiveInHierarchy() && !isDying_; };
    if (isActive() && !hasWoken_) {
        hasWoken_ = true;
        Guarded([this] { OnWake(); });
    }
    if (!isActive()) {
        StopAllRoutines();
    }
    // Being disabled ends here or in OnDisable but leaves routines running; only inactivity stops
    // them above.
    if (isLive_ == (isActive() && isEnabled_)) {
        return;
    }
    // Settled before the hook: if OnEnable calls SetEnabled(false), the nested call sees a live
    // component and runs OnDisable at once.
    isLive_ = !isLive_;
    SetStepping(isLive_);
    Guarded([this] { isLive_ ? OnEnable() : OnDisable(); });
}

void Component::SetStepping(bool stepping) {
    World& world = World::Current();
    if (stepping && !hasStarted_) {
        world.pendingStarts_.Add(*this, startPlace_);
        return;
    }
    world.pendingStarts_.Remove(startPlace_);
    for (size_t pass = 0; pass < kStepPassCount; ++pass) {
        if (stepping && passes_[pass]) {
            world.steps_[pass].Add(*this, stepPlaces_[pass]);
        } else {
            world.steps_[pass].Remove(stepPlaces_[pass]);
        }
    }
}

void Component::RunStart() {
    // Without this first, SetStepping would put the component back among the pending starts.
    // Stepping is set before OnStart, so that a component which disables itself there stays off
    // the lists.
    hasStarted_ = true;
    SetStepping(true);
    Guarded([this] { OnStart(); });
}

Routine Component::StartRoutine(Routine routine) {
    if (owner_->IsActiveInHierarchy() && !isDying_) {
        routine->Start(*this);
    } else {
        LogError("a routine cannot start on \"{}\", which is inactive", owner_->Name());
        routine.Stop();
    }
    return routine;
}

void Component::StopAllRoutines() {
    // Stopping runs destructors, which may start or stop others.
    for (const Routine& routine : std::vector(routines_)) {
        routine.Stop();
    }
}

void Component::CallAfter(float seconds, std::function<void()> callback) {
    World::Current().CallAfter(*this, seconds,
                               [this, round = delayedCallRound_, callback = std::move(callback)] {
                                   // A call made in round 0 does nothing once CancelDelayedCalls
                                   // has moved to round 1; calls made after that carry 1 and run.
                                   if (round == delayedCallRound_) {
                                       callback();
                                   }
                               });
}

void Component::Destroy(float delaySeconds) {
    World::Current().AtDestruction(*this, delaySeconds, [this] { DestroyNow(); });
}

void Component::DestroyNow() {
    if (isDying_) {
        return;
    }
    RunDestroyHook();
    // A hook may already have led to this component's destruction, and it must not be released
    // twice.
    if (!IsDestroyed()) {
        Retire();
        World::Current().FreeAtEndOfFrame(owner_->Release(*this));
    }
}

void Component::RunDestroyHook() {
    // Marking it as dying makes Synchronize see it as inactive, so OnDisable, if owed, comes
    // before OnDestroy.
    if (std::exchange(isDying_, true)) {
        return;
    }
    Synchronize();
    if (hasWoken_) {
        Guarded([this] { OnDestroy(); });
    }
}

// Runs neither OnDisable nor OnDestroy; RunDestroyHook has to come first for those.
void Component::Retire() {
    isDying_ = true;
    isLive_ = false;
    SetStepping(false);
    StopAllRoutines();
    Expire();
}

}  // namespace tactics
