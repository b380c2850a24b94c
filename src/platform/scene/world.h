#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/step_list.h"
#include "platform/scene/component.h"

namespace tactics {

/// The places in a frame where the engine's services do their work, in order.
enum class Phase {
    Input,      // first of all
    Tweens,     // after the steps and routines
    Animation,  // animators and skeletons
    Effects,    // after the late steps: particles, trails, sound and movies
    VirtualCameras,
    Layout,
    Drawing,
    SceneLoad,  // last of all
};

/// Everything that runs: the frame loop, and the services that live as long as it does. There is
/// one at a time, and a new one starts from nothing.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current() { return *current_; }
    static bool Exists() { return current_ != nullptr; }

    /// Runs one frame that covers `seconds` of real time.
    void RunFrame(double seconds);

    /// For a service's constructor: runs `work` in that phase of every frame from now on.
    void AddToFrame(Phase phase, std::function<void()> work);

    /// Runs `message` on the main thread early in the next frame, whatever the time scale. The only
    /// member that other threads may call.
    void Post(std::function<void()> message);

    bool HasFocus() const { return hasFocus_; }
    /// Tells the running components when it changes.
    void SetFocus(bool hasFocus);

private:
    friend class Component;
    friend class SceneObject;
    template <class T>
    friend T& Service();

    struct DelayedCall {
        AnyHandle owner;
        std::function<void()> callback;
    };

    void CallAfter(const Entity& owner, float seconds, std::function<void()> callback);
    void AtDestruction(const Entity& owner, float delaySeconds, std::function<void()> destroy);
    void FreeAtEndOfFrame(std::unique_ptr<Entity> entity);

    void RunPhase(Phase phase);
    void DeliverMessages();
    void RunPendingStarts();
    void RunFixedSteps();
    void RunSteps(StepPass pass, void (Component::*hook)());
    void RunDelayedCalls();
    void RunDestruction();

    static inline World* current_ = nullptr;

    std::vector<std::function<void()>> serviceDeleters_;  // in order of creation
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::SceneLoad) + 1>
        phases_;

    StepList<Component> pendingStarts_;
    std::array<StepList<Component>, kStepPassCount> steps_;
    int64_t fixedStepCount_ = 0;

    std::multimap<double, DelayedCall> delayedCalls_;  // by game time
    std::vector<DelayedCall> destructions_;
    std::vector<std::unique_ptr<Entity>> destroyed_;
    // Emptied, for the next frame's, so that those grow only to the most that a frame has seen.
    std::vector<DelayedCall> spareDestructions_;
    std::vector<std::unique_ptr<Entity>> spareDestroyed_;

    std::mutex messageMutex_;
    std::vector<std::function<void()>> messages_;
    bool hasFocus_ = true;
};

/// The world's one T, made on first use. Services end after every object has been destroyed, the
/// youngest first; so one that another uses in its constructor outlives that other.
template <class T>
T& Service() {
    static constinit T* service = nullptr;
    if (!service) [[unlikely]] {
        service = new T();
        World::Current().serviceDeleters_.emplace_back([] {
            delete service;
            service = nullptr;
        });
    }
    return *service;
}

}  // namespace tactics
