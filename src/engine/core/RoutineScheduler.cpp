/*
 * Runs coroutines in slices. `Start` stores a state for the routine and runs it to its first wait;
 * a wait records in that state what is awaited and which frame goes on, and `Resume` steps the
 * routines that are due. A routine that awaits another shares its state with it, so the innermost
 * one is resumed directly. Stopping only sets `Ended`; the frames are freed later, once no step is
 * using them.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/HookGuard.h"
#include "engine/core/Time.h"

struct RoutineState {
    Ref<const Tracked> Host;
    Routine Outermost;
    Routine::Frame OutermostFrame;
    /// Where it goes on: the routine itself, or the innermost one that it awaits.
    std::coroutine_handle<> Next;

    Routine::Wait Waiting = Routine::Wait::Frame;
    int64_t PausedInFrame = 0;
    double DueAt = 0.0;
    RoutineHandle Awaited;
    bool Ended = false;
};

namespace {

using Moment = RoutineScheduler::Moment;

// Frame times add up with rounding, and a wait that is due on the dot must not slip by a frame.
constexpr double DueSlack = 1e-6;

std::vector<std::shared_ptr<RoutineState>> running;

void Step(RoutineState& state) {
    // Read before the step, since the routine may destroy its host and the reference would then
    // give null.
    const Tracked* host = state.Host;
    state.Next.resume();
    if (!state.OutermostFrame.done()) return;
    state.Ended = true;
    if (const std::exception_ptr failure = state.OutermostFrame.promise().Failure)
        Guarded(host, "a routine", [&] { std::rethrow_exception(failure); });
}

bool IsDue(const RoutineState& state, Moment moment) {
    if (state.Waiting == Routine::Wait::PhysicsStep) return moment == Moment::PhysicsStep;
    if (state.Waiting == Routine::Wait::EndOfFrame) return moment == Moment::EndOfFrame;
    // A routine that paused in this frame waits for a later one, even if it paused before this
    // frame's pass.
    if (moment != Moment::Frame || state.PausedInFrame == Time::FrameCount()) return false;
    switch (state.Waiting) {
    case Routine::Wait::GameTime: return Time::PreciseNow() >= state.DueAt - DueSlack;
    case Routine::Wait::RealTime: return Time::Real() >= state.DueAt - DueSlack;
    case Routine::Wait::OtherRoutine: return !state.Awaited;
    default: return true;
    }
}

} // namespace

RoutineHandle::operator bool() const {
    const auto state = _state.lock();
    return state && !state->Ended && state->Host;
}

void RoutineHandle::Stop() const {
    if (const auto state = _state.lock()) state->Ended = true;
}

void Routine::Pause::await_suspend(Frame frame) const {
    RoutineState& state = *frame.promise().State;
    state.Next = frame;
    state.Waiting = Kind;
    state.PausedInFrame = Time::FrameCount();
    state.DueAt = (Kind == Wait::RealTime ? Time::Real() : Time::PreciseNow()) + Duration;
    state.Awaited = Other ? *Other : RoutineHandle();
}

std::coroutine_handle<> Routine::Call::await_suspend(Frame caller) const {
    Callee.promise().State = caller.promise().State;
    Callee.promise().Caller = caller;
    return Callee;
}

// A failure inside the awaited routine surfaces at the caller's `co_await`, where it can be
// caught.
void Routine::Call::await_resume() const {
    if (Callee.promise().Failure) std::rethrow_exception(Callee.promise().Failure);
}

// A finished inner routine hands control straight to its caller. The outermost has no caller, and
// the caller of a stopped one must not run on, so both cases go back to `Step`.
std::coroutine_handle<> Routine::Return::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    if (promise.Caller && !promise.State->Ended) return promise.Caller;
    return std::noop_coroutine();
}

RoutineHandle RoutineScheduler::Start(const Tracked& host, Routine routine) {
    const Routine::Frame frame = routine._frame;
    const auto state = std::make_shared<RoutineState>(&host, std::move(routine), frame, frame);
    // Must precede the first step, in which a wait reads the state through the promise.
    frame.promise().State = state.get();
    running.push_back(state);
    Step(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::StopAll(const Tracked& host) {
    for (const auto& state : running)
        if (state->Host == &host) state->Ended = true;
}

void RoutineScheduler::Resume(Moment moment) {
    // A step may start routines, which grows `running`: hence an index and no iterator, and a
    // bound taken beforehand, so that new ones are left for the next pass.
    for (size_t i = 0, startedBefore = running.size(); i < startedBefore; ++i) {
        RoutineState& state = *running[i];
        if (!state.Ended && state.Host && IsDue(state, moment)) Step(state);
    }
    // No routine is in mid-step here, so those that were stopped can be freed.
    std::erase_if(running, [](const auto& state) { return state->Ended || !state->Host; });
}

void RoutineScheduler::Clear() { running.clear(); }
