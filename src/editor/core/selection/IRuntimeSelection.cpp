/*
 * Derives transforms and exposed components from the list and active object that an implementing
 * class supplies, walking the list anew on each call.
 */
#include "editor/core/selection/IRuntimeSelection.h"

#include "editor/core/objects/ExposeToEditor.h"

namespace Quorvex::Vircom {

Transform* IRuntimeSelection::activeTransform() const {
    const SceneObject* object = activeSceneObject();
    return object ? &object->GetTransform() : nullptr;
}

std::vector<Ref<SceneObject>> IRuntimeSelection::sceneObjects() const {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Entity>& entity : objects())
        if (auto* object = entity.As<SceneObject>()) found.push_back(object);
    return found;
}

std::vector<Transform*> IRuntimeSelection::GetTransforms() const {
    std::vector<Transform*> found;
    // The active object decides for the whole list: while it is no scene object, the result is
    // empty even if scene objects are selected.
    if (!activeSceneObject()) return found;
    for (const SceneObject* object : sceneObjects()) found.push_back(&object->GetTransform());
    return found;
}

std::vector<ExposeToEditor*> IRuntimeSelection::GetExposedToEditor() const {
    std::vector<ExposeToEditor*> found;
    if (!activeSceneObject()) return found;
    // Objects without the component are skipped, so indexes need not match those of the selection.
    for (const SceneObject* object : sceneObjects())
        if (auto* exposed = object->GetComponent<ExposeToEditor>()) found.push_back(exposed);
    return found;
}

} // namespace Quorvex::Vircom
