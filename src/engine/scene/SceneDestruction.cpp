/*
 * Destroys objects and components in two stages: DestroyNow runs the hooks and takes the entity
 * out of the scene, while its memory waits in the graveyard for FreeDestroyed. Delayed requests
 * sit in _dooms until DestroyDue hands them on. DestroySubtrees flags a whole subtree, lets
 * TearDown run its hooks and then buries children before parents. Since buried memory stays valid,
 * a hook may destroy further entities, even its own object, while callers up the stack still hold
 * plain pointers.
 */
#include <algorithm>

#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneGraph.h"

void SceneGraph::DestroyLater(Entity& entity, float delay) {
    // A delay of 2 at time 10 falls due at 12. Without a delay the due time is 0.0, so the next
    // DestroyDue takes the entry.
    _dooms.push_back({&entity, delay > 0.f ? Time::PreciseNow() + delay : 0.0});
}

void SceneGraph::DestroyDue() {
    // Destroy hooks may add to the list.
    for (size_t i = 0; i < _dooms.size(); ++i)
        if (_dooms[i].Victim && _dooms[i].DueAt <= Time::PreciseNow()) DestroyNow(*_dooms[i].Victim);
    std::erase_if(_dooms, [](const Doom& doom) { return !doom.Victim; });
}

void SceneGraph::DestroyNow(Entity& entity) {
    if (entity._beingDestroyed) return;
    if (auto* object = dynamic_cast<SceneObject*>(&entity)) return DestroySubtrees({&object->_transform, 1});

    auto& component = static_cast<Component&>(entity);
    if (&component == component._object->_transform)
        return Log::Error("{} goes only with its object", component.DebugName());
    TearDown({&component});
    std::erase(component._object->_components, &component);
    Bury(component);
}

void SceneGraph::DestroySubtrees(std::span<Transform* const> tops) {
    std::vector<Component*> components;
    std::vector<Transform*> transforms;
    for (Transform* top : tops) {
        for (Component* component : top->GetComponentsInChildren<Component>(Inactive::Include)) {
            SceneObject& object = *component->_object;
            object._beingDestroyed = true;
            object._activeInHierarchy = false;
            if (component == object._transform) transforms.push_back(object._transform);
            // One that is already flagged is in a teardown further up the call stack, and taking
            // it again would run its OnDestroy twice.
            if (!component->_beingDestroyed) components.push_back(component);
        }
    }
    TearDown(std::move(components));

    // Backwards, so that each is the last of its siblings and none has to be renumbered.
    for (auto transform = transforms.rbegin(); transform != transforms.rend(); ++transform) Bury(**transform);
}

void SceneGraph::TearDown(std::vector<Component*> components) {
    // Equal orders keep their tree order: 5, 0, 5 becomes 0 and then the two fives, a parent's
    // before its child's.
    std::ranges::stable_sort(components, {}, &Component::_executionOrder);
    // Flagging the whole batch first makes DestroyNow return at once when a hook destroys another
    // member of it.
    for (Component* component : components) component->_beingDestroyed = true;
    for (Component* component : components) {
        component->StopAllRoutines();
        RefreshRunning(*component);
    }
    for (Component* component : components)
        if (component->_created) Guarded(component, "OnDestroy", [&] { component->OnDestroy(); });
}

void SceneGraph::Bury(Transform& transform) {
    // A destroy hook may have put something new below it.
    while (transform.IsAlive() && !transform._children.empty()) {
        Transform* child = transform._children.back();
        if (child->_beingDestroyed) Bury(*child);
        else DestroySubtrees({&child, 1});
    }
    if (!transform.IsAlive()) return;
    // Read before Detach, which clears it.
    Transform* parent = transform._parent;
    // Its pose stays readable until the frame is over.
    transform.Refresh();
    Detach(transform);
    for (Component* component : transform._object->_components) Bury(static_cast<Entity&>(*component));
    Bury(*transform._object);
    if (parent && !parent->_beingDestroyed) parent->OnChildrenChanged();
}

void SceneGraph::Bury(Entity& entity) {
    // A component whose OnDestroy destroyed its own object was buried with it, and a second entry
    // would make the graveyard own it twice.
    if (!entity.IsAlive()) return;
    entity._beingDestroyed = true;
    entity.Retire();
    _graveyard.emplace_back(&entity);
}

void SceneGraph::DestroyScene(bool keptToo) {
    // Destroy hooks may make new objects, which belong to the old scene as well.
    while (true) {
        // A copy, because burying a root erases it from _roots.
        std::vector<Transform*> doomed = _roots;
        std::erase_if(doomed, [&](const Transform* root) { return !keptToo && root->_object->_home == Home::Kept; });
        if (doomed.empty()) break;
        DestroySubtrees(doomed);
    }
    DestroyDue();
}

void SceneGraph::DestroyTemplates() { DestroySubtrees(std::vector(_templateRoots)); }

void SceneGraph::FreeDestroyed() {
    Schedule.Tidy();
    // Transforms and objects go last, so that a component's destructor can still let go of them.
    while (!_graveyard.empty()) {
        // Taken out first, so that whatever a destructor buries lands in a fresh list for the next
        // round. Transforms and objects are freed when this vector goes out of scope.
        std::vector<std::unique_ptr<Entity>> dead = std::exchange(_graveyard, {});
        for (std::unique_ptr<Entity>& entity : dead)
            if (!dynamic_cast<Transform*>(entity.get()) && !dynamic_cast<SceneObject*>(entity.get())) entity.reset();
    }
}

void Destroy(Entity* entity) { Destroy(entity, 0.f); }

void Destroy(Entity* entity, float delay) {
    if (entity) SceneGraph::Get().DestroyLater(*entity, delay);
}

void DestroyImmediate(Entity* entity) {
    if (entity) SceneGraph::Get().DestroyNow(*entity);
}
