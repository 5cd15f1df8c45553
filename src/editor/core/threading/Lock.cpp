/*
 * Passes a single slot along a queue of claims. Wait queues a claim, GrantNext gives a free slot
 * to the first in line, and Dispose hands it on. Callbacks run under the mutex, which is recursive
 * so that they can use the lock again.
 */
#include "editor/core/threading/Lock.h"

#include <stdexcept>

namespace Quorvex::Vircom {

std::unique_ptr<Lock::LockReleaser> Lock::Wait(Callback lockedCallback, Callback releasedCallback,
                                               std::stop_token cancellation) {
    auto claim = std::make_unique<LockReleaser>(*this, std::move(lockedCallback), std::move(releasedCallback));
    const std::lock_guard guard(m_mutex);
    m_waiting.push_back(claim.get());
    // Comes after queueing because a token that is already stopped runs Cancel right here, which
    // must find the claim to remove it.
    claim->m_onCancel =
        std::make_unique<std::stop_callback<Callback>>(cancellation, [waiter = claim.get()] { waiter->Cancel(); });
    GrantNext();
    return claim;
}

void Lock::GrantNext() {
    if (m_holder || m_waiting.empty()) return;
    // The holder is set before its callback runs, so a Wait made in there queues up.
    LockReleaser* next = m_holder = m_waiting.front();
    m_waiting.pop_front();
    if (next->m_locked) next->m_locked();
    next->Acquired.Complete();
}

void Lock::LockReleaser::Cancel() {
    const std::lock_guard guard(m_lock.m_mutex);
    // Once the slot is granted, the claim is no longer queued and cancelling has no effect.
    if (std::erase(m_lock.m_waiting, this) > 0)
        Acquired.Fail(std::make_exception_ptr(std::runtime_error("the wait for a lock was cancelled")));
}

void Lock::LockReleaser::Dispose() {
    Cancel();
    const std::lock_guard guard(m_lock.m_mutex);
    if (m_lock.m_holder != this) return;
    // Runs while the slot is still taken, hence before the next holder's callback.
    if (m_released) m_released();
    m_lock.m_holder = nullptr;
    m_lock.GrantNext();
}

Routine WaitForTask(Task task) {
    while (!task.IsCompleted()) co_await NextFrame{};
    task.RethrowFailure();
}

} // namespace Quorvex::Vircom
