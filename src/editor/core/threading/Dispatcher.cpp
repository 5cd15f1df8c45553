/*
 * Collects actions under a mutex and runs them on the main thread once a frame. The same mutex
 * guards the current dispatcher and its queue.
 */
#include "editor/core/threading/Dispatcher.h"

#include <mutex>

#include "engine/core/HookGuard.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Vircom {

namespace {

// A plain pointer under a mutex, since references are for the main thread only.
std::mutex queueMutex;
Dispatcher* current = nullptr;

} // namespace

DEFINE_TYPE(Dispatcher) {}

Dispatcher* Dispatcher::Current() {
    const std::lock_guard lock(queueMutex);
    return current;
}

void Dispatcher::BeginInvoke(std::function<void()> action) {
    {
        const std::lock_guard lock(queueMutex);
        // Pushing under the lock keeps OnDestroy from retiring the dispatcher between the check
        // and the push.
        if (current) return current->m_pending.push_back(std::move(action));
    }
    action();
}

void Dispatcher::OnCreate() {
    const std::lock_guard lock(queueMutex);
    // Takes over the actions that the predecessor has not run yet.
    if (current) m_pending.swap(current->m_pending);
    Destroy(std::exchange(current, this));
}

void Dispatcher::OnDestroy() {
    const std::lock_guard lock(queueMutex);
    // A dispatcher that was already replaced must not clear its successor.
    if (current == this) current = nullptr;
}

void Dispatcher::OnFrame() {
    std::vector<std::function<void()>> actions;
    // If another thread holds the lock, the actions wait a frame instead of stalling this one.
    // Swapping them out lets an action post more, which run in a later frame.
    if (const std::unique_lock lock(queueMutex, std::try_to_lock); lock) actions.swap(m_pending);
    for (const auto& action : actions) Guarded(this, "a posted action", action);
}

} // namespace Quorvex::Vircom
