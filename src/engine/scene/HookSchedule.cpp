/*
 * Keeps one ordered list of components for each per-frame hook and runs it. An enabled component
 * waits in a queue until `Admit` starts it and lists it at the head of a pass. One that leaves is
 * only marked, and `Tidy` takes it out later.
 */
#include "engine/scene/HookSchedule.h"

#include <algorithm>
#include <bit>

#include "engine/core/HookGuard.h"
#include "engine/scene/Transform.h"

namespace {

int DepthOf(const Transform* transform) {
    int depth = 0;
    while ((transform = transform->Parent())) ++depth;
    return depth;
}

// Lifts the deeper transform to the other's depth, then both until they share a parent, and
// compares sibling indices there. With depths 3 and 1, `a` climbs two levels; if it lands on `b`,
// then `b` is its ancestor and comes first. Two roots share the null parent.
bool ComesFirstInHierarchy(const Transform* a, const Transform* b) {
    const int deeperBy = DepthOf(a) - DepthOf(b);
    for (int i = 0; i < deeperBy; ++i) a = a->Parent();
    for (int i = 0; i > deeperBy; --i) b = b->Parent();
    if (a == b) return deeperBy < 0;
    while (a->Parent() != b->Parent()) {
        a = a->Parent();
        b = b->Parent();
    }
    return a->SiblingIndex() < b->SiblingIndex();
}

struct Hook {
    void (Component::*Call)();
    const char* Name;
};

constexpr Hook Hooks[] = {{&Component::OnPhysicsStep, "OnPhysicsStep"},
                          {&Component::OnFrame, "OnFrame"},
                          {&Component::OnLateFrame, "OnLateFrame"}};

} // namespace

bool HookSchedule::RunsBefore(const Component* a, const Component* b) {
    if (a->_executionOrder != b->_executionOrder) return a->_executionOrder < b->_executionOrder;
    if (a->_object == b->_object) return a->_place < b->_place;
    return ComesFirstInHierarchy(&a->GetTransform(), &b->GetTransform());
}

void HookSchedule::Enter(Component& component) {
    // Disabled and enabled again before the next pass, a component is still queued only once.
    if (!std::exchange(component._awaitingAdmission, true)) _entering.push_back(&component);
}

// Only marks, since a pass may be walking the lists right now; `Run` skips whatever is not
// admitted.
void HookSchedule::Leave(Component& component) {
    component._admitted = false;
    _anyLeft |= component._listedHooks != 0;
}

void HookSchedule::Tidy() {
    if (!std::exchange(_anyLeft, false)) return;
    for (std::vector<Component*>& list : _lists) {
        std::erase_if(list, [](Component* component) {
            if (!component->_admitted) component->_listedHooks = 0;
            return !component->_admitted;
        });
    }
}

void HookSchedule::Admit() {
    // Start hooks may enable further components.
    while (!_entering.empty()) {
        std::vector<Component*> batch;
        for (const Ref<Component>& component : _entering)
            if (component) batch.push_back(component);
        _entering.clear();
        std::ranges::stable_sort(batch, RunsBefore);
        for (Component* component : batch) {
            component->_awaitingAdmission = false;
            if (component->_running && !std::exchange(component->_started, true))
                Guarded(component, "OnStart", [&] { component->OnStart(); });
        }
        // A component that left and came back still has its old entries. They must go before
        // `List` marks it admitted again, or it would get its hooks twice.
        Tidy();
        // A start hook may have disabled a component, or enabled one whose turn had passed; the
        // latter is queued again and starts next round. One that its own start hook switched off
        // and on is listed now and dropped next round as already admitted.
        std::erase_if(batch, [](const Component* component) {
            return !component->_running || !component->_started || component->_admitted;
        });
        List(batch);
    }
}

void HookSchedule::List(const std::vector<Component*>& admitted) {
    for (Component* component : admitted) {
        component->_admitted = true;
        component->_listedHooks = uint8_t(component->DynamicType().Hooks);
        for (size_t hook = 0; hook < _lists.size(); ++hook)
            if (component->_listedHooks & 1u << hook) _lists[hook].push_back(component);
        _reordered |= component->_listedHooks != 0;
    }
}

void HookSchedule::Run(Component::FrameHook hook) {
    Admit();
    Tidy();
    if (std::exchange(_reordered, false)) {
        for (std::vector<Component*>& list : _lists) {
            // Newcomers stand at the end of a sorted list, so only the part after the first break
            // in order is sorted, then merged in.
            const auto unsorted = std::ranges::is_sorted_until(list, RunsBefore);
            std::stable_sort(unsorted, list.end(), RunsBefore);
            std::ranges::inplace_merge(list, unsorted, RunsBefore);
        }
    }
    // The bit's position is the index: `EveryFrameHook` is 2, with one trailing zero, so list 1
    // and `OnFrame`.
    const int index = std::countr_zero(unsigned(hook));
    // The lists change only between passes, so hooks may create, destroy and reparent at will.
    for (Component* component : _lists[size_t(index)])
        if (component->_admitted) Guarded(component, Hooks[index].Name, [&] { (component->*Hooks[index].Call)(); });
}
