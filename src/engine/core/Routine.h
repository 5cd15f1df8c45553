#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

struct RoutineState;

/// A started routine, for stopping it or waiting for it. It tests true while the routine runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    explicit operator bool() const;
    /// Harmless on one that has ended, and from inside the routine, which then ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> _state;
};

// What a routine can `co_await`, besides another `Routine` or a `RoutineHandle`.
struct NextFrame {};
struct NextPhysicsStep {};
struct EndOfFrame {};
struct GameSeconds {
    float Duration;
};
struct RealSeconds {
    float Duration;
};

/// Work that spans frames: a coroutine that `Component::StartRoutine` runs, and that dies with its host.
///
///     Routine Door::Close(float delay) {
///         co_await GameSeconds{delay};
///         while (!IsShut()) { Swing(); co_await NextFrame{}; }
///     }
///
/// It outlives the call that made it, so it takes its arguments by value, holds `Ref`s and no pointers across a
/// wait, and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    enum class Wait { Frame, PhysicsStep, EndOfFrame, GameTime, RealTime, OtherRoutine };

    struct Pause {
        Wait Kind;
        float Duration = 0.f;
        const RoutineHandle* Other = nullptr;

        bool await_ready() const { return Other && !*Other; }
        void await_suspend(Frame frame) const;
        void await_resume() const {}
    };

    /// Runs a routine as a part of the one that awaits it.
    struct Call {
        Frame Callee;

        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Frame caller) const;
        void await_resume() const;
    };

    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* State = nullptr;
        std::coroutine_handle<> Caller;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        Pause await_transform(NextFrame) { return {Wait::Frame}; }
        Pause await_transform(NextPhysicsStep) { return {Wait::PhysicsStep}; }
        Pause await_transform(EndOfFrame) { return {Wait::EndOfFrame}; }
        Pause await_transform(GameSeconds wait) { return {Wait::GameTime, wait.Duration}; }
        Pause await_transform(RealSeconds wait) { return {Wait::RealTime, wait.Duration}; }
        Pause await_transform(const RoutineHandle& other) { return {Wait::OtherRoutine, 0.f, &other}; }
        Call await_transform(Routine&& callee) { return {callee._frame}; }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};
