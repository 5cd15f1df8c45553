/*
 * Carries out the editor's operations on scene objects: adopting, registering, duplicating and
 * deleting them. Each change to undo and selection is made inside one undo group, and the matching
 * event is raised after that group has ended. Undo is given only objects with an ExposeToEditor,
 * while the selection may hold others. The async forms do the work before they return a completed
 * task.
 */
#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/root/VireBase.h"
#include "editor/core/undo/UndoScopes.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Vircom {

namespace {

// Drops null objects and those without an ExposeToEditor. Sibling indexes 0, 2, 1 come out as 2,
// 1, 0; equal indexes, as under different parents, keep their given order.
ExposedObjects EditableLastSiblingFirst(const SceneObjects& objects) {
    ExposedObjects editable;
    for (SceneObject* object : objects)
        if (auto* exposed = object ? object->GetComponent<ExposeToEditor>() : nullptr) editable.push_back(exposed);
    std::ranges::stable_sort(editable, std::greater(),
                             [](ExposeToEditor* exposed) { return exposed->GetTransform().SiblingIndex(); });
    return editable;
}

SceneObject& CopyBeside(SceneObject& source) {
    const Transform& pose = source.GetTransform();
    SceneObject& copy = Instantiate(source, pose.Parent());
    // Activated once in any case, so that it is created and joins the registry.
    copy.SetActive(true);
    copy.SetActive(source.ActiveSelf());
    return copy;
}

} // namespace

void VireBase::AddObjectToHierarchy(SceneObject& object, bool scaleStays) {
    Transform& transform = object.GetTransform();
    if (!m_createHierarchyRoot || !InstanceRoot() || transform.IsChildOf(InstanceRoot()->GetTransform())) return;
    // Read before the move, so that the same local scale can be put back under the new parent.
    const Vec3 scale = transform.LocalScale();
    transform.SetParent(&InstanceRoot()->GetTransform());
    if (scaleStays) transform.SetLocalScale(scale);
}

void VireBase::RegisterCreatedObjects(const SceneObjects& objects, bool select) {
    const ExposedObjects editable = EditableLastSiblingFirst(objects);
    {
        const UndoGroup group(Undo());
        if (!editable.empty()) Undo().RegisterCreatedObjects(editable);
        if (select) Selection().SetObjects(ToEntities(objects));
    }
    if (!editable.empty()) ObjectsRegistered.Raise(objects);
}

void VireBase::Duplicate(const SceneObjects& objects) { DuplicateAsync(objects); }

Task VireBase::DuplicateAsync(const SceneObjects& objects) {
    if (objects.empty()) return Task::Completed();
    SceneObjects copies;
    for (SceneObject* object : objects) {
        if (!object) continue;
        const auto* exposed = object->GetComponent<ExposeToEditor>();
        // An object without an ExposeToEditor is copied too; only a false CanDuplicate prevents
        // it.
        if (!exposed || exposed->CanDuplicate) copies.push_back(&CopyBeside(*object));
    }
    if (!copies.empty()) {
        const UndoGroup group(Undo());
        Undo().RegisterCreatedObjects(EditableLastSiblingFirst(copies));
        Selection().SetObjects(ToEntities(copies));
    }
    // Raised even when nothing could be copied, with an empty list then.
    ObjectsDuplicated.Raise(copies);
    return Task::Completed();
}

void VireBase::Delete(const SceneObjects& objects) { DeleteAsync(objects); }

Task VireBase::DeleteAsync(const SceneObjects& objects) {
    ExposedObjects doomed = EditableLastSiblingFirst(objects);
    std::erase_if(doomed, [](ExposeToEditor* exposed) { return !exposed->CanDelete; });
    if (doomed.empty()) return Task::Completed();

    // Only the doomed objects leave the selection; whatever else was selected stays so.
    Entities remaining = Selection().objects();
    for (ExposeToEditor* exposed : doomed) std::erase(remaining, &exposed->Object());
    {
        const UndoGroup group(Undo());
        // The selection lets go of the objects before they are destroyed.
        Selection().SetObjects(std::move(remaining));
        Undo().DestroyObjects(doomed);
    }
    ObjectsDeleted.Raise(objects);
    return Task::Completed();
}

} // namespace Quorvex::Vircom
