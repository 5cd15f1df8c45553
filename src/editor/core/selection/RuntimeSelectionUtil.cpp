/*
 * Maps entities to the top-level scene objects that contain them, by climbing the parents of each
 * one.
 */
#include "editor/core/selection/RuntimeSelectionUtil.h"

#include "editor/core/objects/ExposeToEditor.h"
#include "engine/core/OrderedSet.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Vircom::RuntimeSelectionUtil {

SceneObject* GetRoot(Entity* object) {
    const auto* component = dynamic_cast<Component*>(object);
    const SceneObject* start = component ? &component->Object() : dynamic_cast<SceneObject*>(object);
    if (!start) return nullptr;
    // Climbs until there is no parent or the parent carries the root tag: with R tagged in R/A/B,
    // B gives A.
    const Transform* top = &start->GetTransform();
    while (top->Parent() && top->Parent()->Object().Tag != ExposeToEditor::HierarchyRootTag) top = top->Parent();
    return &top->Object();
}

Entities GetRoots(const Entities& objects) {
    // Entries with no scene object behind them have no root and are left out.
    OrderedSet<Ref<Entity>> roots;
    for (Entity* object : objects)
        if (SceneObject* root = GetRoot(object)) roots.Add(root);
    return roots.Items();
}

} // namespace Quorvex::Vircom::RuntimeSelectionUtil
