/*
 * Guards the finished flag and the failure with one mutex, so that each finish sets both in one
 * step for readers on other threads.
 */
#include "editor/core/threading/Task.h"

#include <mutex>

namespace Quorvex::Vircom {

struct Task::State {
    std::mutex Mutex;
    bool IsCompleted = false;
    std::exception_ptr Failure;
};

std::shared_ptr<Task::State> Task::NewState() { return std::make_shared<State>(); }

Task Task::Completed() {
    Task task;
    task.Complete();
    return task;
}

void Task::Finish(std::exception_ptr error) const {
    const std::lock_guard lock(m_state->Mutex);
    m_state->IsCompleted = true;
    m_state->Failure = std::move(error);
}

bool Task::IsCompleted() const {
    const std::lock_guard lock(m_state->Mutex);
    return m_state->IsCompleted;
}

void Task::RethrowFailure() const {
    const std::lock_guard lock(m_state->Mutex);
    // Returns quietly while the work is pending or when it succeeded; a throw releases the lock on
    // its way out.
    if (m_state->Failure) std::rethrow_exception(m_state->Failure);
}

} // namespace Quorvex::Vircom
