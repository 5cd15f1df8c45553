#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>

#include "editor/core/threading/Task.h"
#include "engine/core/Routine.h"

namespace Quorvex::Vircom {

/// A single slot that work spanning frames can wait for, first come first served. It outlives its releasers.
class Lock {
public:
    using Callback = std::function<void()>;
    class LockReleaser;

    /// The releaser holds the slot once its task has completed. The task fails if the wait was cancelled.
    std::unique_ptr<LockReleaser> Wait(Callback lockedCallback = {}, Callback releasedCallback = {},
                                       std::stop_token cancellation = {});

private:
    void GrantNext();

    std::recursive_mutex m_mutex;
    std::deque<LockReleaser*> m_waiting;
    LockReleaser* m_holder = nullptr;
};

/// A claim on a lock. Disposing of it frees the slot, or gives up the wait.
class Lock::LockReleaser {
public:
    const Task Acquired;

    LockReleaser(Lock& lock, Callback locked, Callback released)
        : m_lock(lock), m_locked(std::move(locked)), m_released(std::move(released)) {}
    LockReleaser(const LockReleaser&) = delete;
    ~LockReleaser() { Dispose(); }

    void Dispose();

private:
    friend class Lock;
    void Cancel();

    Lock& m_lock;
    Callback m_locked, m_released;
    std::unique_ptr<std::stop_callback<Callback>> m_onCancel;
};

/// `co_await WaitForTask(task)` goes on in the first frame in which the task is done, or throws its failure.
Routine WaitForTask(Task task);

/// A local of a routine, which holds the lock from `co_await turn.Wait()` to the end of its scope.
class YieldLock {
public:
    explicit YieldLock(std::unique_ptr<Lock::LockReleaser> claim) : m_claim(std::move(claim)) {}

    Routine Wait() const { return WaitForTask(m_claim->Acquired); }
    void Dispose() { m_claim->Dispose(); }

private:
    std::unique_ptr<Lock::LockReleaser> m_claim;
};

} // namespace Quorvex::Vircom
