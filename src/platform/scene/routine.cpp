/*
 * Runs coroutines over frames. Start enters a routine into its host and the scheduler and runs it
 * up to its first wait; await_transform records what it waits for, and RoutineScheduler::Resume
 * continues it at the matching moment once IsDue agrees. An awaited, unstarted routine becomes a
 * child that resumes its caller when it ends. Ending goes through End, which may have to leave the
 * frame alone until the coroutine has suspended.
 */
#include "platform/scene/routine.h"

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

RoutineScheduler::Moment MomentOf(Wait::Kind kind) {
    switch (kind) {
        case Wait::Kind::FixedStep:
            return RoutineScheduler::Moment::FixedStep;
        case Wait::Kind::EndOfFrame:
            return RoutineScheduler::Moment::EndOfFrame;
        default:
            return RoutineScheduler::Moment::Frame;
    }
}

}  // namespace

Wait NextFrame() {
    return {};
}

Wait NextFixedStep() {
    return {Wait::Kind::FixedStep, 0, nullptr};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0, nullptr};
}

Wait Seconds(float seconds) {
    // The deadline is fixed when the Wait is made, not when it is awaited: made at 10.0,
    // Seconds(2) is over at 12.0.
    return {Wait::Kind::GameTime, Time::PreciseNow() + seconds, nullptr};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::PreciseReal() + seconds, nullptr};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

RoutineState::~RoutineState() {
    if (frame_) {
        frame_.destroy();
    }
}

void RoutineState::Start(Component& host) {
    if (status_ != Status::Unstarted) {
        throw Error("the routine has been started before");
    }
    status_ = Status::Running;
    host_ = &host;
    host.routines_.emplace_back(this);
    Service<RoutineScheduler>().running_.Add(*this, place_);
    Resume();
}

void RoutineState::Stop() {
    if (status_ == Status::Ended) {
        return;
    }
    // End drops the host's reference, which may be the last one.
    const Ref<RoutineState> keepAlive(this);
    if (awaited_ && awaited_->caller_ == this) {
        // Cut first, since caller_ is a plain pointer and the child must not resume or point to a
        // routine that is ending.
        awaited_->caller_ = nullptr;
        awaited_->Stop();
    }
    End();
}

void RoutineState::End() {
    // The old status guards the removal, so a second End, or one on an unstarted routine, leaves
    // the lists alone.
    if (std::exchange(status_, Status::Ended) == Status::Running) {
        Service<RoutineScheduler>().running_.Remove(place_);
        std::erase_if(host_->routines_, [this](const Routine& own) { return own.Get() == this; });
    }
    // A coroutine that is executing can't be destroyed. If it stops itself, this part is skipped,
    // and Resume calls End again after it has suspended. The subject is let go last, since
    // destructors in the frame may still use it.
    if (!isExecuting_ && frame_) {
        wait_ = {};
        awaited_ = nullptr;
        std::exchange(frame_, nullptr).destroy();
        subjectRecord_ = {};
    }
}

bool RoutineState::IsDue() const {
    // A wait begun in frame 7 is due in frame 8 at the earliest, even with 0 seconds. Fixed steps
    // and the end of the frame skip this test and rely on the scheduler's moment alone.
    const bool isLaterFrame = Time::Frame() > waitFrame_;
    switch (wait_.kind) {
        case Wait::Kind::Frame:
            return isLaterFrame;
        case Wait::Kind::GameTime:
            return isLaterFrame && !(Time::PreciseNow() + kTimeTolerance < wait_.until);
        case Wait::Kind::RealTime:
            return isLaterFrame && !(Time::PreciseReal() + kTimeTolerance < wait_.until);
        case Wait::Kind::Condition:
            return isLaterFrame && wait_.condition();
        case Wait::Kind::Routine:
            return !awaited_->IsRunning();
        default:
            return true;
    }
}

void RoutineState::Resume() {
    const Ref<RoutineState> keepAlive(this);
    // A subject was set but is gone, so the body must not run on with a dead `this`.
    if (subject_.Id() != 0 && !subject_) {
        Stop();
        return;
    }
    isExecuting_ = true;
    frame_.resume();
    isExecuting_ = false;
    if (IsRunning() && !frame_.done()) {
        return;
    }
    End();
    if (!caller_ && failure_) {
        // A caller that is executing is still inside await_transform, which started this routine;
        // it goes on by itself through await_ready, and resuming it here would re-enter it.
        Guarded([this] { std::rethrow_exception(std::exchange(failure_, nullptr)); });
    } else if (caller_ && caller_->IsRunning() && !caller_->isExecuting_) {
        caller_->Resume();
    }
}

Routine RoutinePromise::Begin(std::coroutine_handle<> frame, Object* subject) {
    const Ref<RoutineState> state = New<RoutineState>(frame);
    // A plain pointer, because the state owns the frame that holds this promise. An Entity subject
    // is held by a handle that notices its end, a Record by a reference that keeps it.
    state_ = state.Get();
    state_->subject_ = AnyHandle(dynamic_cast<Entity*>(subject));
    state_->subjectRecord_ = Ref<Record>(dynamic_cast<Record*>(subject));
    return state_;
}

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(Wait wait) {
    // A stopped routine doesn't ask the condition and isn't ready, so it suspends and can be
    // cleaned up.
    const bool isOver = state_->IsRunning() && wait.condition && wait.condition();
    state_->wait_ = std::move(wait);
    state_->waitFrame_ = Time::Frame();
    return {isOver};
}

RoutinePromise::RoutineAwaiter RoutinePromise::await_transform(Routine routine) {
    state_->wait_ = {Wait::Kind::Routine, 0, nullptr};
    state_->awaited_ = routine;
    if (state_->IsRunning() && routine && routine->status_ == RoutineState::Status::Unstarted) {
        // Set before Start, because the child may run to its end, or fail, within that call.
        routine->caller_ = state_;
        routine->Start(*state_->host_);
    }
    return {*state_};
}

void RoutinePromise::RoutineAwaiter::await_resume() const {
    const Ref<RoutineState> awaited = std::exchange(self.awaited_, nullptr);
    // Only the routine that started the child takes over its error; others merely waited.
    if (awaited && awaited->caller_ == &self) {
        awaited->caller_ = nullptr;
        if (awaited->failure_) {
            std::rethrow_exception(std::exchange(awaited->failure_, nullptr));
        }
    }
}

void RoutineScheduler::Resume(Moment moment) {
    running_.ForEach([moment](RoutineState& routine) {
        if (routine.isExecuting_ || MomentOf(routine.wait_.kind) != moment) {
            return;
        }
        const Ref<RoutineState> keepAlive(&routine);
        // A condition may read the subject, so an orphan goes straight to Resume, which ends it.
        bool isDue = routine.subject_.Id() != 0 && !routine.subject_;
        // A condition that throws ends its routine. One that holds may have stopped the routine
        // while being asked, hence the second check of IsRunning.
        if (!isDue && !Guarded([&] { isDue = routine.IsDue(); })) {
            routine.Stop();
        } else if (isDue && routine.IsRunning()) {
            routine.Resume();
        }
    });
}

}  // namespace tactics
