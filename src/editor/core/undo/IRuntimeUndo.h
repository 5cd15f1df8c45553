#pragma once

#include "editor/core/objects/IRuntimeObjects.h"
#include "editor/core/selection/IRuntimeSelection.h"
#include "editor/core/undo/Record.h"

namespace Quorvex::Vircom {

/// The undo history. What is recorded between `BeginRecord` and `EndRecord` is one step; any other record is a step
/// by itself. Nothing is recorded while it is disabled, or while it is undoing or redoing.
class IRuntimeUndo {
public:
    using Action = std::function<void()>;
    using TransformAction = std::function<void(Transform&)>;
    using TargetErased = std::function<void(Tracked* accessor, Tracked* newTarget)>;
    static constexpr int NoSiblingIndex = -1;

    virtual ~IRuntimeUndo() = default;

    Event<> BeforeUndo, UndoCompleted, BeforeRedo, RedoCompleted, StateChanged;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    virtual bool IsRecording() const = 0;
    /// Drops a group that is still open.
    virtual void BeginRecord() = 0;
    virtual void EndRecord() = 0;
    virtual void CancelRecord() = 0;
    /// Merges the newest steps into one; all of them for a negative count.
    virtual void GroupRecords(int count) = 0;
    /// Both pass over steps that change nothing.
    virtual void Redo() = 0;
    virtual void Undo() = 0;
    virtual void Purge() = 0;
    /// Replaces references throughout the history, and drops the steps that become void.
    virtual void Erase(Ref<Tracked> oldRef, Ref<Tracked> newRef = nullptr, bool ignoreLock = false) = 0;
    /// Sets the history aside and begins an empty one, until `Restore`.
    virtual void Store() = 0;
    virtual void Restore() = 0;

    /// Does not apply the record. Null when nothing may be recorded.
    virtual std::shared_ptr<Record> CreateRecord(std::any target, std::any newState, std::any oldState,
                                                 UndoRedoCallback redo, UndoRedoCallback undo, PurgeCallback purge = {},
                                                 EraseReferenceCallback erase = {}) = 0;
    std::shared_ptr<Record> CreateRecord(UndoRedoCallback redo, UndoRedoCallback undo, PurgeCallback purge = {},
                                         EraseReferenceCallback erase = {}) {
        return CreateRecord({}, {}, {}, std::move(redo), std::move(undo), std::move(purge), std::move(erase));
    }

    virtual void Select(IRuntimeSelection& selection, const Entities& objects, Entity* activeObject) = 0;
    virtual void EraseFromSelection(const Entities& objects) = 0;
    virtual void RegisterCreatedObjects(const ExposedObjects& objects, Action afterRedo = {},
                                        Action afterUndo = {}) = 0;
    virtual void DestroyObjects(const ExposedObjects& objects, Action afterRedo = {}, Action afterUndo = {}) = 0;

    /// The accessor is the object whose member is read and written; without one, the target is.
    virtual bool IsRecordingValues() const = 0;
    virtual void BeginRecordValue(Entity& target, Entity& accessor, const MemberInfo& member) = 0;
    virtual void EndRecordValue(Entity& target, Entity& accessor, const MemberInfo& member,
                                TargetErased targetErased = {}, Action afterRedo = {}, Action afterUndo = {}) = 0;
    virtual void RecordValue(Entity& target, Entity& accessor, const MemberInfo& member, Action afterRedo = {},
                             Action afterUndo = {}) = 0;
    void BeginRecordValue(Entity& target, const MemberInfo& member) { BeginRecordValue(target, target, member); }
    void EndRecordValue(Entity& target, const MemberInfo& member, Action afterRedo = {}, Action afterUndo = {}) {
        EndRecordValue(target, target, member, {}, std::move(afterRedo), std::move(afterUndo));
    }
    void RecordValue(Entity& target, const MemberInfo& member, Action afterRedo = {}, Action afterUndo = {}) {
        RecordValue(target, target, member, std::move(afterRedo), std::move(afterUndo));
    }

    /// The begin record acts only on undo and the end record only on redo, so as two steps they still undo as one.
    virtual void BeginRecordTransform(Transform& transform, Transform* parent, int siblingIndex,
                                      TransformAction afterUndo = {}) = 0;
    virtual void EndRecordTransform(Transform& transform, Transform* parent, int siblingIndex,
                                    TransformAction afterRedo = {}) = 0;
    void BeginRecordTransform(Transform& transform, TransformAction afterUndo = {}) {
        BeginRecordTransform(transform, nullptr, NoSiblingIndex, std::move(afterUndo));
    }
    void EndRecordTransform(Transform& transform, TransformAction afterRedo = {}) {
        EndRecordTransform(transform, nullptr, NoSiblingIndex, std::move(afterRedo));
    }

    /// Null when refused.
    virtual Component* AddComponent(ExposeToEditor& object, const TypeInfo& type) = 0;
    virtual std::vector<Component*> AddComponentWithRequirements(ExposeToEditor& object, const TypeInfo& type) = 0;
    /// Undo brings back the given members; without any, all serializable ones.
    virtual void DestroyComponent(Component& component, std::vector<const MemberInfo*> members = {}) = 0;
};

} // namespace Quorvex::Vircom
