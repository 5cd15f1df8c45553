/*
 * Builds and rearranges the tree of transforms. A root lies in _roots or _templateRoots, depending
 * on its object's _home, and a child lies in its parent's list; _siblingIndex mirrors the position
 * there and must change with it. New and moved objects are fully linked before RefreshActivity,
 * which may run hooks. Builders work through _newRootHome, which NewObject stamps on what it
 * makes, so that a scene's roots wait until BuildScene releases them together.
 */
#include "engine/scene/SceneGraph.h"

#include <stdexcept>

#include "engine/core/HookGuard.h"

SceneGraph& SceneGraph::Get() {
    // Held by reference and never deleted, so the graph stays usable while other static objects
    // are destroyed at exit.
    static auto& graph = *new SceneGraph;
    return graph;
}

SceneObject& SceneGraph::Create(std::string name, Transform* parent, const TypeInfo& transformType) {
    SceneObject& object = NewObject(std::move(name), parent, transformType);
    object._transform->OnAttached(false);
    if (parent) parent->OnChildrenChanged();
    RefreshActivity({&object._transform, 1});
    return object;
}

SceneObject& SceneGraph::NewObject(std::string name, Transform* parent, const TypeInfo& transformType) {
    // Both checks come before the allocation, so that a refused call leaves the graph unchanged.
    if (!transformType.Is(Transform::StaticType()))
        throw std::invalid_argument(transformType.Name + " is no transform");
    if (parent && !parent->IsAlive()) throw std::invalid_argument("the parent of \"" + name + "\" has been destroyed");
    auto& object = *new SceneObject;
    object.Name = std::move(name);
    // Must precede Attach, which picks the root list by it.
    object._home = _newRootHome;
    object._transform = &static_cast<Transform&>(NewComponent(object, transformType));
    Attach(*object._transform, parent);
    return object;
}

Component& SceneGraph::NewComponent(SceneObject& object, const TypeInfo& type) {
    auto& component = *static_cast<Component*>(type.Create());
    component._object = &object;
    component._executionOrder = type.ExecutionOrder;
    // Counts on from the last component, not from the list's size, so places stay unique and
    // ascending after a removal: 0, 1, 2 without the 1 is followed by 3, where the size would give
    // 2 again.
    component._place = object._components.empty() ? 0 : object._components.back()->_place + 1;
    object._components.push_back(&component);
    return component;
}

Component& SceneGraph::AddComponent(SceneObject& object, const TypeInfo& type) {
    if (!type.Create || !type.Is(Component::StaticType()) || type.Is(Transform::StaticType()))
        throw std::invalid_argument(type.Name + " cannot be added as a component");
    if (!object.IsAlive()) throw std::invalid_argument(object.DebugName() + " has been destroyed");
    Component& component = NewComponent(object, type);
    RefreshRunning(component);
    return component;
}

std::vector<Transform*>& SceneGraph::SiblingsOf(const Transform& transform) {
    if (transform._parent) return transform._parent->_children;
    return transform._object->_home == Home::Template ? _templateRoots : _roots;
}

void SceneGraph::Attach(Transform& transform, Transform* parent) {
    transform._parent = parent;
    std::vector<Transform*>& siblings = SiblingsOf(transform);
    transform._siblingIndex = int(siblings.size());
    siblings.push_back(&transform);
}

void SceneGraph::Detach(Transform& transform) {
    std::vector<Transform*>& siblings = SiblingsOf(transform);
    // Taking index 1 out of four siblings turns the later indices 2 and 3 into 1 and 2.
    for (auto later = siblings.erase(siblings.begin() + transform._siblingIndex); later != siblings.end(); ++later)
        --(*later)->_siblingIndex;
    transform._parent = nullptr;
}

void SceneGraph::SetParent(Transform& transform, Transform* parent, bool keepWorldPose) {
    if (parent == transform._parent) return;
    NotifySubtree(transform, "OnBeforeParentChanged", &Component::OnBeforeParentChanged);
    // The hooks just run may have destroyed either side or rearranged the tree, so life and
    // ancestry are checked after them.
    if (!transform.IsAlive() || (parent && !parent->IsAlive())) return;
    if (parent && parent->IsChildOf(transform))
        throw std::invalid_argument(transform.DebugName() + " cannot lie below itself");

    const Mat4 localToWorld = transform.LocalToWorld();
    const Quat rotation = transform.Rotation();
    // Only a root's home counts, and a child's own may be stale: one built with a scene still says
    // Waiting after BuildScene has set its root to Scene. The root's value is therefore written to
    // the moved object, which may be about to become a root itself.
    const Home home = transform.Root()._object->_home;
    Transform* oldParent = transform._parent;
    Detach(transform);
    transform._object->_home = home;
    Attach(transform, parent);
    if (keepWorldPose) KeepWorldPose(transform, localToWorld, rotation);
    transform.MarkMoved(transform);
    Schedule.Reorder();

    transform.OnAttached(keepWorldPose);
    if (oldParent) oldParent->OnChildrenChanged();
    if (parent) parent->OnChildrenChanged();
    NotifySubtree(transform, "OnParentChanged", &Component::OnParentChanged);
    Transform* const moved[] = {&transform};
    RefreshActivity(moved);
}

void SceneGraph::KeepWorldPose(Transform& transform, const Mat4& localToWorld, Quat rotation) {
    const Transform* parent = transform._parent;
    const Mat4 local = parent ? parent->WorldToLocal() * localToWorld : localToWorld;
    transform._localPosition = local.Translation();
    transform._localRotation = parent ? (parent->Rotation().Inverse() * rotation).Normalized() : rotation;
    Vec3 scale;
    // Undoes the local rotation on each column and reads the entry on its own axis. If the
    // rotation turns x into y, an x column of (0, 2, 0) goes back to (2, 0, 0) and gives a scale
    // of 2. Entries off the axis, which are shear, are dropped.
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = (transform._localRotation.Inverse() * local.Columns[axis].XYZ())[axis];
    // Rounding must not creep into a scale that did not change.
    if (!Nearly(scale, transform._localScale)) transform._localScale = scale;
}

void SceneGraph::NotifySubtree(Transform& top, const char* hookName, void (Component::*hook)()) {
    // The list is gathered before the first hook, so each component is checked again for having
    // been destroyed by an earlier one.
    for (Component* component : top.GetComponentsInChildren<Component>(Inactive::Include))
        if (component->_created && component->IsAlive()) Guarded(component, hookName, [&] { (component->*hook)(); });
}

void SceneGraph::SetSiblingIndex(Transform& transform, int index) {
    if (!transform.IsAlive()) return;
    std::vector<Transform*>& siblings = SiblingsOf(transform);
    // An index outside the list means the last place: among four siblings both -1 and 9 become 3.
    if (index < 0 || index >= int(siblings.size())) index = int(siblings.size()) - 1;
    if (index == transform._siblingIndex) return;
    siblings.erase(siblings.begin() + transform._siblingIndex);
    siblings.insert(siblings.begin() + index, &transform);
    for (size_t i = 0; i < siblings.size(); ++i) siblings[i]->_siblingIndex = int(i);
    Schedule.Reorder();
    if (transform._parent) transform._parent->OnChildrenChanged();
}

void SceneGraph::BuildAt(Home home, const std::function<void()>& builder) {
    // The previous home is restored, not Scene, so that a template built inside a scene's builder
    // leaves the rest of that scene Waiting.
    const Home outer = std::exchange(_newRootHome, home);
    Guarded(nullptr, home == Home::Template ? "a template's builder" : "a scene's builder", builder);
    _newRootHome = outer;
}

void SceneGraph::BuildTemplate(const std::function<void()>& builder) { BuildAt(Home::Template, builder); }

void SceneGraph::BuildScene(const std::function<void()>& builder) {
    // Inside another builder the objects simply join the outer build and share its fate.
    if (_newRootHome != Home::Scene) return builder();
    BuildAt(Home::Waiting, builder);
    std::vector<Transform*> built;
    for (Transform* root : _roots) {
        if (root->_object->_home != Home::Waiting) continue;
        // All roots are released before any is refreshed, because hooks may change _roots during
        // this walk.
        root->_object->_home = Home::Scene;
        built.push_back(root);
    }
    RefreshActivity(built);
}
