/*
 * Treats creation and deletion of objects as mirror images: redo and undo set opposite destroyed
 * marks, and the objects themselves stay available. Real destruction waits until the record is
 * purged. RecordExistence serves both cases and runs the redo at once.
 */
#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/undo/RuntimeUndo.h"

namespace Quorvex::Vircom {

namespace {

ExposedObjects& ObjectsOf(Record& record) { return std::any_cast<ExposedObjects&>(record.Target); }

bool MarkAll(Record& record, const std::any& deleted, const IRuntimeUndo::Action& after) {
    bool changed = false;
    // Walks a copy, because setting a mark may lead to changes in the record's list. The result
    // tells whether an object was still there, not whether its mark differed.
    for (ExposeToEditor* object : ExposedObjects(ObjectsOf(record))) {
        if (!object) continue;
        object->SetMarkAsDestroyed(std::any_cast<bool>(deleted));
        changed = true;
    }
    if (after) after();
    return changed;
}

bool EraseInObjectsRecord(Record& record, Ref<Tracked> oldReference, Ref<Tracked> newReference) {
    ExposedObjects& objects = ObjectsOf(record);
    const auto* replacement = newReference.As<SceneObject>();
    // References in the history name scene objects while this list holds their ExposeToEditor
    // components, so the owners are compared.
    for (Ref<ExposeToEditor>& object : objects)
        if (object && oldReference == &object->Object())
            object = replacement ? replacement->GetComponent<ExposeToEditor>() : nullptr;
    std::erase(objects, nullptr);
    return objects.empty();
}

} // namespace

void RuntimeUndo::RegisterCreatedObjects(const ExposedObjects& objects, Action afterRedo, Action afterUndo) {
    if (IsAllowed()) RecordExistence(objects, false, std::move(afterRedo), std::move(afterUndo));
}

void RuntimeUndo::DestroyObjects(const ExposedObjects& objects, Action afterRedo, Action afterUndo) {
    if (!IsAllowed()) return;
    // In a group the objects are already marked when EndRecord pushes the step. Without this set,
    // a dropped older step naming the same object would destroy it then, and undo could not bring
    // it back.
    m_markAsDestroyedDuringLastOperation.insert(objects.begin(), objects.end());
    RecordExistence(objects, true, std::move(afterRedo), std::move(afterUndo));
}

void RuntimeUndo::RecordExistence(const ExposedObjects& objects, bool deleted, Action afterRedo, Action afterUndo) {
    const auto redo = [afterRedo](Record& record) { return MarkAll(record, record.NewState, afterRedo); };
    const auto undo = [afterUndo](Record& record) { return MarkAll(record, record.OldState, afterUndo); };
    // Once nothing can bring a deleted object back, it goes for good.
    const auto purge = [this](Record& record) {
        for (ExposeToEditor* object : ExposedObjects(ObjectsOf(record)))
            if (object && object->MarkAsDestroyed() && !m_markAsDestroyedDuringLastOperation.contains(object))
                DestroyImmediate(&object->Object());
    };
    // A deletion stores true as new and false as old state; a creation stores the reverse.
    CreateRecord(objects, deleted, !deleted, redo, undo, purge, EraseInObjectsRecord)->Redo();
}

} // namespace Quorvex::Vircom
