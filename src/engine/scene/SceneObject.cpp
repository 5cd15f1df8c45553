/*
 * Passes creation, activity and added components on to SceneGraph, and answers look-ups and
 * messages from the object's own component list. Visit is the single walk behind the typed
 * look-ups, which supply a visitor and a place for the result. Whether an object is kept or a
 * template is read from its root, since a child's own _home may be out of date. Loops that call
 * hooks walk a copy of the list.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/core/HookGuard.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneGraph.h"

DEFINE_TYPE(SceneObject) {
    FIELDS(Name, Tag, _layer, _activeSelf);
    METHODS(SetActive);
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), parent, Transform::StaticType());
}

SceneObject& SceneObject::Create(std::string name, Transform* parent, const TypeInfo& transformType) {
    return SceneGraph::Get().Create(std::move(name), parent, transformType);
}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = Create(std::move(name), _transform);
    // Set directly and not through SetLayer, so no OnLayerChanged runs.
    child._layer = _layer;
    return child;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) throw std::out_of_range("there is no layer " + std::to_string(layer));
    // The new layer is stored before the comparison, so hooks already read it, and setting the
    // same layer again calls none.
    if (std::exchange(_layer, layer) == layer) return;
    for (Component* component : std::vector(_components))
        if (component->IsCreated() && component->IsAlive())
            Guarded(component, "OnLayerChanged", [&] { component->OnLayerChanged(); });
}

void SceneObject::SetLayerRecursively(int layer) {
    for (Transform* transform : GetComponentsInChildren<Transform>(Inactive::Include))
        transform->Object().SetLayer(layer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) SceneGraph::Get().RefreshActivity({&_transform, 1});
}

bool SceneObject::IsTemplate() const { return _transform->Root().Object()._home == Home::Template; }

void SceneObject::KeepAcrossScenes() {
    Home& home = _transform->Root().Object()._home;
    // BuildScene wakes only roots that are still Waiting, so a kept one would be passed over. A
    // template marked as kept would be looked for in _roots while it lies in _templateRoots.
    if (home == Home::Waiting || home == Home::Template)
        throw std::logic_error("a builder cannot keep an object across scenes");
    home = Home::Kept;
}

bool SceneObject::IsKeptAcrossScenes() const { return _transform->Root().Object()._home == Home::Kept; }

Component& SceneObject::AddComponent(const TypeInfo& type) { return SceneGraph::Get().AddComponent(*this, type); }

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (Component* component : _components)
        if (component->DynamicType().Is(type)) return component;
    return nullptr;
}

bool SceneObject::Visit(Scope scope, Inactive inactive, Visitor visitor, void* context) const {
    for (Component* component : _components)
        if (visitor(*component, context)) return true;
    if (scope == Scope::Up)
        return _transform->Parent() && _transform->Parent()->Object().Visit(scope, inactive, visitor, context);
    if (scope == Scope::Self) return false;
    for (const Transform* child : _transform->Children()) {
        const SceneObject& object = child->Object();
        // Tests the child's own flag, not its activity in the hierarchy, so a search that starts
        // at an inactive object still reaches its children. Skipping a child skips all below it.
        if ((object._activeSelf || inactive == Inactive::Include) && object.Visit(scope, inactive, visitor, context))
            return true;
    }
    return false;
}

void SceneObject::SendMessage(std::string_view method) {
    // An earlier call may destroy a later component of the copy, hence the check for life at each
    // step.
    for (Component* component : std::vector(_components)) {
        const MemberInfo* member = component->DynamicType().FindMember(method);
        if (component->IsAlive() && member && member->Kind == MemberKind::Method && !member->ValueType)
            Guarded(component, member->Name.c_str(), [&] { member->Invoke(Typed(*component)); });
    }
}

std::string SceneObject::DebugName() const { return '"' + Name + '"'; }
