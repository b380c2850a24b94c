#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/core/handle.h"
#include "platform/core/record.h"
#include "platform/core/step_list.h"
#include "platform/reflect/deep_copy.h"

namespace tactics {

class Component;

/// What a routine can `co_await`, besides another routine. Made by the functions below.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, Condition, FixedStep, EndOfFrame, Routine };

    Kind kind = Kind::Frame;
    double until = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait NextFixedStep();
/// After this frame's drawing.
Wait EndOfFrame();
/// Of game time. A wait of 0 still yields a frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asks once a frame; goes on at once if the condition holds already.
Wait Until(std::function<bool()> condition);

/// One run of a routine.
class RoutineState : public SharedRecord {
public:
    explicit RoutineState(std::coroutine_handle<> frame) : frame_(frame) {}
    ~RoutineState() override;

    bool IsRunning() const { return status_ == Status::Running; }
    /// Runs the routine's destructors; if it is stopping itself, at its next wait.
    void Stop();

private:
    friend class Component;
    friend class RoutinePromise;
    friend class RoutineScheduler;

    enum class Status { Unstarted, Running, Ended };

    void Start(Component& host);
    bool IsDue() const;
    void Resume();
    void End();

    std::coroutine_handle<> frame_;
    Status status_ = Status::Unstarted;
    bool isExecuting_ = false;
    Wait wait_;
    int waitFrame_ = 0;
    std::exception_ptr failure_;

    Component* host_ = nullptr;
    ListPlace place_;
    // The `this` of a member routine, which need not be the host.
    AnyHandle subject_;
    AnyRef subjectRecord_;

    Ref<RoutineState> awaited_;
    RoutineState* caller_ = nullptr;  // the routine that started this one by awaiting it
};

/// A coroutine that a component runs over frames: see Component::StartRoutine. It does nothing
/// until started or awaited. The same value serves as its handle; an empty one is harmless.
class Routine : public Ref<RoutineState> {
public:
    using Ref::Ref;

    bool IsRunning() const { return *this && Get()->IsRunning(); }
    void Stop() const {
        if (*this) {
            Get()->Stop();
        }
    }
};

class RoutinePromise {
public:
    /// `co_await` on an unstarted routine runs it as part of this one: they stop together, and its
    /// error is this one's. On a started routine it only waits for the end.
    struct RoutineAwaiter {
        RoutineState& self;

        bool await_ready() const {
            return self.IsRunning() && !(self.awaited_ && self.awaited_->IsRunning());
        }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const;
    };

    struct WaitAwaiter {
        bool isOver;

        bool await_ready() const { return isOver; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { state_->failure_ = std::current_exception(); }
    WaitAwaiter await_transform(Wait wait);
    RoutineAwaiter await_transform(Routine routine);

protected:
    Routine Begin(std::coroutine_handle<> frame, Object* subject);

private:
    RoutineState* state_ = nullptr;
};

/// Keeps track of the running routines and resumes those whose wait is over.
class RoutineScheduler {
public:
    enum class Moment { Frame, FixedStep, EndOfFrame };

    void Resume(Moment moment);

private:
    friend class RoutineState;

    StepList<RoutineState> running_;
};

}  // namespace tactics

/// A routine outlives the call that made it, so it may hold no reference but its `this`, and it
/// ends when that is destroyed.
template <class... Args>
struct std::coroutine_traits<tactics::Routine, Args...> {
    template <class T>
    static constexpr bool kIsSubject = std::is_base_of_v<tactics::Object, std::remove_cvref_t<T>>;

    template <class T>
    static constexpr bool kIsOwned =
        !std::is_reference_v<T> && !std::is_same_v<T, std::string_view>;

    template <class First = int, class... Rest>
    static constexpr bool kAreSafe =
        (kIsSubject<First> || kIsOwned<First>)&&(... && kIsOwned<Rest>);

    static_assert(kAreSafe<Args...>, "a routine takes its arguments by value and is no lambda");

    struct promise_type : tactics::RoutinePromise {
        promise_type() = default;
        template <class First, class... Rest>
            requires kIsSubject<First>
        explicit promise_type(First& self, Rest&...)
            : subject(const_cast<std::remove_const_t<First>*>(&self)) {}

        tactics::Routine get_return_object() {
            return Begin(std::coroutine_handle<promise_type>::from_promise(*this), subject);
        }

        tactics::Object* subject = nullptr;
    };
};
