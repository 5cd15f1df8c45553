/*
 * Turns changes of activity into create, enable and disable hooks. `RefreshActivity` settles the
 * flags of whole subtrees, gathers the components of the objects that changed, and lets
 * `RefreshRunning` bring each one up to date in execution order. `Broadcast` sends other hooks to
 * the created components of active objects.
 */
#include <algorithm>

#include "engine/core/HookGuard.h"
#include "engine/scene/SceneGraph.h"

bool SceneGraph::ShouldBeActive(const SceneObject& object) {
    if (!object._activeSelf || object._beingDestroyed) return false;
    // Relies on the parent's stored flag, so parents must be settled before their children.
    if (const Transform* parent = object._transform->_parent) return parent->_object->_activeInHierarchy;
    return object._home == Home::Scene || object._home == Home::Kept;
}

void SceneGraph::CollectChanged(Transform& transform, std::vector<Component*>& changed) {
    SceneObject& object = *transform._object;
    const bool active = ShouldBeActive(object);
    // Children depend on this flag, so if it stays the same the change reaches nothing below.
    if (std::exchange(object._activeInHierarchy, active) == active) return;
    changed.insert(changed.end(), object._components.begin(), object._components.end());
    for (Transform* child : transform._children) CollectChanged(*child, changed);
}

// Every flag is right before the first hook runs, and each component looks at the flags again when its turn comes.
// So a hook that activates or deactivates something in the same subtree leaves nothing half done.
void SceneGraph::RefreshActivity(std::span<Transform* const> subtrees) {
    std::vector<Component*> changed;
    for (Transform* top : subtrees) CollectChanged(*top, changed);
    // The sort is stable, so among equals a parent's components stay ahead of its children's.
    std::ranges::stable_sort(changed, {}, &Component::_executionOrder);
    for (Component* component : changed)
        if (!component->_object->_activeInHierarchy) component->StopAllRoutines();
    for (Component* component : changed) RefreshRunning(*component);
}

void SceneGraph::RefreshRunning(Component& component) {
    const auto isAwake = [&] { return component._object->_activeInHierarchy && !component._beingDestroyed; };
    if (isAwake() && !std::exchange(component._created, true))
        Guarded(&component, "OnCreate", [&] { component.OnCreate(); });

    // Asked afresh, because `OnCreate` may have disabled the component or deactivated its object.
    const bool shouldRun = isAwake() && component._enabled;
    // The flag changes before the hook runs, so an `OnEnable` that disables its own component gets
    // `OnDisable` nested inside it, not a second `OnEnable`.
    if (std::exchange(component._running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        Schedule.Enter(component);
        Guarded(&component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        Schedule.Leave(component);
        Guarded(&component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void SceneGraph::Broadcast(const char* hookName, const std::function<void(Component&)>& hook) {
    // Gathered up front, since a hook may change the hierarchy; each component is checked again at
    // its turn.
    std::vector<Component*> components;
    for (Transform* root : _roots)
        for (Component* component : root->GetComponentsInChildren<Component>()) components.push_back(component);
    std::ranges::stable_sort(components, {}, &Component::_executionOrder);
    for (Component* component : components)
        if (component->_created && component->IsAlive() && component->_object->_activeInHierarchy)
            Guarded(component, hookName, [&] { hook(*component); });
}
