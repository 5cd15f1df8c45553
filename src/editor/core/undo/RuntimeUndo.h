/*
 * Keeps a current stack of steps, each a list of records that are undone and redone together,
 * beside a group being filled and older stacks put aside. Recording calls add to the group between
 * BeginRecord and EndRecord, and otherwise make a step at once. Recording does nothing while the
 * history is disabled or an undo or redo runs.
 */
#pragma once

#include <map>
#include <optional>
#include <unordered_set>

#include "editor/core/undo/IRuntimeUndo.h"
#include "editor/core/undo/UndoStack.h"

namespace Quorvex::Vircom {

/// The real history. Each kind of record that it builds itself has a source file of its own.
class RuntimeUndo : public Tracked, public IRuntimeUndo {
public:
    static constexpr int Limit = 8192; ///< Steps.

    using IRuntimeUndo::BeginRecordTransform, IRuntimeUndo::EndRecordTransform, IRuntimeUndo::CreateRecord;
    using IRuntimeUndo::BeginRecordValue, IRuntimeUndo::EndRecordValue, IRuntimeUndo::RecordValue;

    /// Whether an undo or redo is running.
    bool Locked() const { return m_locked; }
    bool Enabled() const override { return m_enabled; }
    // Disabling keeps the steps. CanUndo and CanRedo go on reporting them, although Undo and Redo
    // then return at once.
    void SetEnabled(bool enabled) override { m_enabled = enabled; }
    bool CanUndo() const override { return m_stack->CanPop(); }
    bool CanRedo() const override { return m_stack->CanRestore(); }
    bool IsRecording() const override { return m_group.has_value(); }
    void BeginRecord() override;
    void EndRecord() override;
    void CancelRecord() override;
    // Joins the newest steps into one; a negative count takes all that can be undone. An open
    // group is discarded.
    void GroupRecords(int count) override;
    void Redo() override;
    void Undo() override;
    void Purge() override;
    // Swaps a reference in the steps of the current stack and drops steps that become void.
    // Callers inside a running undo or redo must pass ignoreLock, or the call does nothing.
    void Erase(Ref<Tracked> oldRef, Ref<Tracked> newRef = nullptr, bool ignoreLock = false) override;
    // Starts an empty stack and keeps the present one for Restore. Pairs may nest: the stack
    // stored last comes back first.
    void Store() override;
    void Restore() override;
    std::shared_ptr<Record> CreateRecord(std::any target, std::any newState, std::any oldState, UndoRedoCallback redo,
                                         UndoRedoCallback undo, PurgeCallback purge = {},
                                         EraseReferenceCallback erase = {}) override;

    void Select(IRuntimeSelection& selection, const Entities& objects, Entity* activeObject) override;
    void EraseFromSelection(const Entities& objects) override;
    void RegisterCreatedObjects(const ExposedObjects& objects, Action afterRedo = {}, Action afterUndo = {}) override;
    void DestroyObjects(const ExposedObjects& objects, Action afterRedo = {}, Action afterUndo = {}) override;
    bool IsRecordingValues() const override { return !m_objToValue.empty(); }
    // Captures the value before the change; EndRecordValue with the same target and member turns
    // it into a record.
    void BeginRecordValue(Entity& target, Entity& accessor, const MemberInfo& member) override;
    void EndRecordValue(Entity& target, Entity& accessor, const MemberInfo& member, TargetErased targetErased = {},
                        Action afterRedo = {}, Action afterUndo = {}) override;
    void RecordValue(Entity& target, Entity& accessor, const MemberInfo& member, Action afterRedo = {},
                     Action afterUndo = {}) override;
    void BeginRecordTransform(Transform& transform, Transform* parent, int siblingIndex,
                              TransformAction afterUndo = {}) override;
    void EndRecordTransform(Transform& transform, Transform* parent, int siblingIndex,
                            TransformAction afterRedo = {}) override;
    Component* AddComponent(ExposeToEditor& object, const TypeInfo& type) override;
    std::vector<Component*> AddComponentWithRequirements(ExposeToEditor& object, const TypeInfo& type) override;
    // An empty list stands for the serializable fields and properties of the component's type.
    void DestroyComponent(Component& component, std::vector<const MemberInfo*> members = {}) override;

private:
    using Records = std::vector<std::shared_ptr<Record>>;
    /// Shared, so that a step outlives its removal by one of its own records.
    using Step = std::shared_ptr<const Records>;
    using History = UndoStack<Step>;

    bool IsAllowed() const { return m_enabled && !m_locked; }
    std::vector<Step> Steps() const;
    /// The merged steps live on in the new one, so they are not purged.
    void Push(Records records, const std::vector<Step>& merged = {});
    void PurgeHistory();
    void DiscardPendingValues();
    // Redo gives the objects the mark in deleted, and undo gives them the opposite.
    void RecordExistence(const ExposedObjects& objects, bool deleted, Action afterRedo, Action afterUndo);
    void RecordValueChange(Entity& target, Entity& accessor, const MemberInfo& member, std::any oldValue,
                           TargetErased targetErased, Action afterRedo, Action afterUndo);

    bool m_enabled = true;
    // Set while Undo or Redo runs, so that changes made by callbacks are not recorded as new ones.
    bool m_locked = false;
    // No value means that no group is open, which differs from an open group without records.
    std::optional<Records> m_group;
    std::unique_ptr<History> m_stack = std::make_unique<History>(Limit);
    // Stacks put aside by Store, the latest at the back.
    std::vector<std::unique_ptr<History>> m_stacks;
    /// Values that `BeginRecordValue` captured, by the target's id and the member.
    std::map<std::pair<uint64_t, const MemberInfo*>, std::any> m_objToValue;
    /// These survive the purge of older steps that also name them.
    std::unordered_set<Ref<ExposeToEditor>> m_markAsDestroyedDuringLastOperation;
};

} // namespace Quorvex::Vircom
