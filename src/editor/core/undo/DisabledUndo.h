/*
 * Fills the place of an undo history by answering queries with false, null or an empty list and by
 * ignoring commands. Deleting objects is the one command that takes effect. The interface's
 * shorter overloads forward to the methods here, so they record nothing either.
 */
#pragma once

#include "editor/core/undo/IRuntimeUndo.h"

namespace Quorvex::Vircom {

/// The history of an editor without undo: it records nothing, and deletes for good.
class DisabledUndo : public Tracked, public IRuntimeUndo {
public:
    bool Enabled() const override { return false; }
    // Ignored, so the history stays disabled whatever is asked.
    void SetEnabled(bool) override {}
    bool CanUndo() const override { return false; }
    bool CanRedo() const override { return false; }
    bool IsRecording() const override { return false; }
    void BeginRecord() override {}
    void EndRecord() override {}
    void CancelRecord() override {}
    void GroupRecords(int) override {}
    void Redo() override {}
    void Undo() override {}
    void Purge() override {}
    void Erase(Ref<Tracked>, Ref<Tracked>, bool) override {}
    void Store() override {}
    void Restore() override {}
    // The callbacks are dropped without a call, and callers must expect null.
    std::shared_ptr<Record> CreateRecord(std::any, std::any, std::any, UndoRedoCallback, UndoRedoCallback,
                                         PurgeCallback, EraseReferenceCallback) override {
        return nullptr;
    }
    void Select(IRuntimeSelection&, const Entities&, Entity*) override {}
    // Not part of the interface, so it is reachable only through this class.
    void Select(const Entities&, Entity*) {}
    void EraseFromSelection(const Entities&) override {}
    // Neither action runs, as there is no redo or undo to follow.
    void RegisterCreatedObjects(const ExposedObjects&, Action, Action) override {}
    void DestroyObjects(const ExposedObjects& objects, Action, Action) override;
    bool IsRecordingValues() const override { return false; }
    void BeginRecordValue(Entity&, Entity&, const MemberInfo&) override {}
    void EndRecordValue(Entity&, Entity&, const MemberInfo&, TargetErased, Action, Action) override {}
    void RecordValue(Entity&, Entity&, const MemberInfo&, Action, Action) override {}
    void BeginRecordTransform(Transform&, Transform*, int, TransformAction) override {}
    void EndRecordTransform(Transform&, Transform*, int, TransformAction) override {}
    // Adds nothing; null is the interface's answer for a refusal.
    Component* AddComponent(ExposeToEditor&, const TypeInfo&) override { return nullptr; }
    std::vector<Component*> AddComponentWithRequirements(ExposeToEditor&, const TypeInfo&) override { return {}; }
    void DestroyComponent(Component&, std::vector<const MemberInfo*>) override {}
};

} // namespace Quorvex::Vircom
