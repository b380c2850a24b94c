/*
 * Runs the world frame by frame. RunFrame advances the clocks, then goes through messages, starts,
 * fixed steps, component steps, delayed calls, routines and phases in a set order, and ends with
 * destruction and scene loading. Work that arrives meanwhile is queued, and most queues are
 * emptied into a local batch before they run, so callbacks may add to them. Owners are held by
 * handle, and the work of an owner that is gone is dropped.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/reflect/registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace tactics {

World::World() {
    if (current_) {
        throw Error("there is a world already");
    }
    current_ = this;
    Time::state_ = Time::kStart;
    // Made first so that they end last.
    Service<Scenes>();
    Service<RoutineScheduler>();
}

World::~World() {
    // The scenes go first, while the services still exist. Calls and destructions still waiting
    // are dropped without running, and RunDestruction then frees what was handed over.
    Service<Scenes>().DestroyEverything();
    delayedCalls_.clear();
    destructions_.clear();
    RunDestruction();
    Registry::ResetStatics();
    while (!serviceDeleters_.empty()) {
        // Services end in the reverse order of their making. Each deleter leaves the list before
        // it runs, so the list is in order if the deleter leads back to it.
        const std::function<void()> deleteService = std::move(serviceDeleters_.back());
        serviceDeleters_.pop_back();
        deleteService();
    }
    current_ = nullptr;
}

void World::RunFrame(double seconds) {
    Time::State& time = Time::state_;
    // A frame of 0.5 s at scale 2 moves the real clock by 0.5, but counts as 1/3 s unscaled and
    // 2/3 s of game time.
    const double step = std::min(seconds, Time::kMaxFrameStep);
    ++time.frame;
    time.real += seconds;
    time.now += step * time.scale;
    time.unscaledDelta = static_cast<float>(step);
    time.delta = static_cast<float>(step * time.scale);

    RoutineScheduler& routines = Service<RoutineScheduler>();
    RunPhase(Phase::Input);
    DeliverMessages();
    RunPendingStarts();
    RunFixedSteps();
    RunSteps(StepPass::First, &Component::OnStep);
    RunSteps(StepPass::Main, &Component::OnStep);
    RunDelayedCalls();
    routines.Resume(RoutineScheduler::Moment::Frame);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    RunSteps(StepPass::Late, &Component::OnLateStep);
    RunPhase(Phase::Effects);
    RunPhase(Phase::VirtualCameras);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Drawing);
    routines.Resume(RoutineScheduler::Moment::EndOfFrame);
    // Comes after drawing and the routines' end of frame, so what was destroyed during the frame
    // keeps its memory until here. Scene loads then start with the old objects freed.
    RunDestruction();
    RunPhase(Phase::SceneLoad);
}

void World::AddToFrame(Phase phase, std::function<void()> work) {
    phases_[static_cast<size_t>(phase)].push_back(std::move(work));
}

void World::RunPhase(Phase phase) {
    const auto& work = phases_[static_cast<size_t>(phase)];
    for (size_t i = 0; i < work.size(); ++i) {
        Guarded(work[i]);
    }
}

void World::Post(std::function<void()> message) {
    const std::lock_guard lock(messageMutex_);
    messages_.push_back(std::move(message));
}

void World::DeliverMessages() {
    std::vector<std::function<void()>> arrived;
    {
        const std::lock_guard lock(messageMutex_);
        // Only the swap is done under the lock. A message can therefore post another without a
        // deadlock, and that one waits for the next frame.
        arrived.swap(messages_);
    }
    for (const auto& message : arrived) {
        Guarded(message);
    }
}

void World::SetFocus(bool hasFocus) {
    if (std::exchange(hasFocus_, hasFocus) == hasFocus) {
        return;
    }
    for (const Handle<Component>& component : FindComponentsInScenes<Component>()) {
        // An earlier hook may have destroyed or disabled this component.
        if (component && component->IsActiveAndEnabled()) {
            Guarded([&] { component->OnFocusChanged(hasFocus); });
        }
    }
}

void World::RunPendingStarts() {
    // Repeats until none are left, so components queued by a start also start before the first
    // step.
    while (pendingStarts_.Count() > 0) {
        pendingStarts_.ForEach([](Component& component) { component.RunStart(); });
    }
}

void World::RunFixedSteps() {
    constexpr double kStep = 0.02;
    static_assert(static_cast<float>(kStep) == Time::kFixedStep);
    Time::State& time = Time::state_;
    const double frameTime = time.now;
    const float frameDelta = std::exchange(time.delta, Time::kFixedStep);
    // Step times are multiples of the count, so rounding errors do not add up. With one step done
    // and the frame at 0.05, the step at 0.04 runs and the one at 0.06 waits for a later frame.
    while (static_cast<double>(fixedStepCount_ + 1) * kStep <= frameTime + kTimeTolerance) {
        time.now = static_cast<double>(++fixedStepCount_) * kStep;
        RunSteps(StepPass::Fixed, &Component::OnFixedStep);
        Service<RoutineScheduler>().Resume(RoutineScheduler::Moment::FixedStep);
    }
    // The steps saw their own time and delta; the rest of the frame needs the frame's values back.
    time.now = frameTime;
    time.delta = frameDelta;
}

void World::RunSteps(StepPass pass, void (Component::*hook)()) {
    steps_[static_cast<size_t>(pass)].ForEach(
        [hook](Component& component) { Guarded([&] { (component.*hook)(); }); });
}

void World::CallAfter(const Entity& owner, float seconds, std::function<void()> callback) {
    // A negative or NaN delay counts as 0.
    const double due = Time::PreciseNow() + (seconds > 0 ? seconds : 0);
    delayedCalls_.emplace(due, DelayedCall{AnyHandle(&owner), std::move(callback)});
}

void World::RunDelayedCalls() {
    // What these calls ask for in turn waits for the next frame.
    std::vector<DelayedCall> due;
    const auto end = delayedCalls_.upper_bound(Time::PreciseNow() + kTimeTolerance);
    for (auto call = delayedCalls_.begin(); call != end; call = delayedCalls_.erase(call)) {
        due.push_back(std::move(call->second));
    }
    for (const DelayedCall& call : due) {
        // The owner may have been destroyed by an earlier call of this same batch.
        if (call.owner) {
            Guarded(call.callback);
        }
    }
}

void World::AtDestruction(const Entity& owner, float delaySeconds, std::function<void()> destroy) {
    if (delaySeconds > 0) {
        // When the delay is over the request joins destructions_, so it still waits for the end of
        // that frame. The captured reference to the owner is used only if the owner still exists,
        // which RunDelayedCalls checks first.
        CallAfter(owner, delaySeconds, [this, &owner, destroy = std::move(destroy)] {
            AtDestruction(owner, 0, destroy);
        });
    } else {
        destructions_.push_back({AnyHandle(&owner), std::move(destroy)});
    }
}

// Keeps the memory of a destroyed entity alive, so that code still running on it or holding a bare
// pointer can finish.
void World::FreeAtEndOfFrame(std::unique_ptr<Entity> entity) {
    destroyed_.push_back(std::move(entity));
}

void World::RunDestruction() {
    // Callbacks and destructors may ask for more destruction, so this repeats until both lists are
    // empty.
    while (!destructions_.empty() || !destroyed_.empty()) {
        // Swaps in the spare list, so that callbacks add to a different list from the one being
        // walked. The cleared batch becomes the next spare, which reuses its storage.
        std::vector<DelayedCall> due = std::exchange(destructions_, std::move(spareDestructions_));
        for (const DelayedCall& destruction : due) {
            if (destruction.owner) {
                destruction.callback();
            }
        }
        due.clear();
        spareDestructions_ = std::move(due);
        std::vector<std::unique_ptr<Entity>> freed =
            std::exchange(destroyed_, std::move(spareDestroyed_));
        freed.clear();
        spareDestroyed_ = std::move(freed);
    }
}

}  // namespace tactics
