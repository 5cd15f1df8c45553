/*
 * Copies an object with all below it in two stages. `CloneStructure` first creates blank twins and
 * records each pair, then `Clone` copies the fields across while `Remapping` redirects references.
 * Placement follows, and activation comes last, so `OnCreate` finds the clone filled and in
 * position.
 */
#include <stdexcept>

#include "engine/scene/SceneGraph.h"

namespace {

/// While it lasts, every copied `Ref` to an original leads to that original's twin.
class Remapping {
public:
    // The twins and the flag are shared state, so two remappings must not overlap: the first to
    // end would switch off the other. The span only views the caller's list, which must outlive
    // this object.
    explicit Remapping(std::span<const std::pair<Entity*, Entity*>> twins) : _twins(twins) {
        for (const auto& [original, twin] : _twins) Tracking::slots[original->Identity().Index].Twin = twin;
        Tracking::remapping = true;
    }
    // Runs even if copying a field throws, so later copies of a `Ref` are not redirected.
    ~Remapping() {
        Tracking::remapping = false;
        for (const auto& [original, twin] : _twins) Tracking::slots[original->Identity().Index].Twin = nullptr;
    }

private:
    std::span<const std::pair<Entity*, Entity*>> _twins;
};

} // namespace

SceneObject& SceneGraph::Clone(const SceneObject& original, Transform* parent, bool keepWorldPose,
                               std::optional<WorldPose> pose) {
    if (!original.IsAlive()) throw std::invalid_argument(original.DebugName() + " has been destroyed");
    Twins twins;
    SceneObject& clone = CloneStructure(original, parent, nullptr, twins);
    {
        // Begins once every twin exists, so references between the copied objects are redirected
        // whichever is copied first.
        const Remapping remapping(twins);
        // `dynamic_cast<void*>` gives the start of the whole object, which may differ from the
        // address of its `Entity` part.
        for (const auto& [from, to] : twins)
            from->DynamicType().CopyFields(dynamic_cast<void*>(to), dynamic_cast<void*>(from));
    }
    clone.Name += "(Clone)";

    Transform& transform = *clone._transform;
    if (keepWorldPose) KeepWorldPose(transform, original._transform->LocalToWorld(), original._transform->Rotation());
    transform.MarkMoved(transform);
    transform.OnAttached(keepWorldPose);
    // The pose is in world space, so it is applied once the clone hangs under its parent.
    if (pose) transform.SetPose(pose->Position, pose->Rotation);
    if (parent) parent->OnChildrenChanged();
    RefreshActivity({&clone._transform, 1});
    return clone;
}

SceneObject& SceneGraph::CloneStructure(const SceneObject& original, Transform* parent, const SceneObject* outermost,
                                        Twins& twins) {
    SceneObject& clone = NewObject({}, parent, original._transform->DynamicType());
    // The first call notes its own clone for the recursion to skip. Cloning an object under itself
    // puts the clone among the children walked below, and copying it too would never end.
    if (!outermost) outermost = &clone;
    twins.emplace_back(const_cast<SceneObject*>(&original), &clone);
    // Keeps the original's component order, by which the component form of `Instantiate` finds its
    // copy. The transform came with the new object and is only paired.
    for (Component* component : original._components)
        twins.emplace_back(component, component == original._transform
                                          ? clone._transform
                                          : &NewComponent(clone, component->DynamicType()));
    // The clone may itself lie below the original.
    for (const Transform* child : original._transform->_children)
        if (child->_object != outermost) CloneStructure(*child->_object, clone._transform, outermost, twins);
    return clone;
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool keepWorldPose) {
    return SceneGraph::Get().Clone(original, parent, keepWorldPose, std::nullopt);
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Transform* parent) {
    return SceneGraph::Get().Clone(original, parent, false, SceneGraph::WorldPose{position, rotation});
}
