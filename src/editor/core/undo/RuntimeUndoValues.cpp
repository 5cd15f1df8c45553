/*
 * Makes edits of single members undoable. BeginRecordValue sets the old value aside, the caller
 * changes the member, and EndRecordValue pairs the old value with the one it reads then. The
 * target tells whose edit it is, while the accessor is the object whose member is read and
 * written; the two may differ.
 */
#include "editor/core/undo/MemberValues.h"
#include "editor/core/undo/RuntimeUndo.h"
#include "engine/core/Log.h"
#include "engine/core/TypeOf.h"

namespace Quorvex::Vircom {

namespace {

struct SetValuesState {
    Ref<Tracked> Accessor;
    MemberValues Values;
};

bool Apply(const std::any& stored, const IRuntimeUndo::Action& after) {
    const auto& state = std::any_cast<const SetValuesState&>(stored);
    auto* accessor = state.Accessor.As<Entity>();
    if (!accessor) return false;
    const bool changed = state.Values.WriteTo(*accessor);
    // Runs even if the values already matched, but not when the accessor is gone.
    if (after) after();
    return changed;
}

EraseReferenceCallback Eraser(IRuntimeUndo::TargetErased targetErased) {
    return [targetErased](Record& record, Ref<Tracked> oldReference, Ref<Tracked> newReference) {
        auto& target = std::any_cast<Ref<Tracked>&>(record.Target);
        auto& after = std::any_cast<SetValuesState&>(record.NewState);
        auto& before = std::any_cast<SetValuesState&>(record.OldState);
        if (target == oldReference) {
            target = newReference;
            // Called before the accessors are swapped below, so it gets the one stored so far.
            if (targetErased) targetErased(after.Accessor, target);
            if (!target) return true;
        }
        for (SetValuesState* state : {&after, &before}) {
            if (state->Accessor == oldReference) state->Accessor = newReference;
            state->Values.Erase(oldReference, newReference);
        }
        return (after.Values.IsEmpty() && before.Values.IsEmpty()) || !after.Accessor.IsSet();
    };
}

} // namespace

void RuntimeUndo::BeginRecordValue(Entity& target, Entity& accessor, const MemberInfo& member) {
    if (!IsAllowed()) return;
    // A second begin for the same target and member overwrites the first value, with a warning.
    const bool isNew =
        m_objToValue.insert_or_assign({target.Identity().Bits(), &member}, member.Get(Typed(accessor))).second;
    if (!isNew) Log::Warning("Unfinished record value operation for {} exist", member.Name);
}

void RuntimeUndo::EndRecordValue(Entity& target, Entity& accessor, const MemberInfo& member, TargetErased targetErased,
                                 Action afterRedo, Action afterUndo) {
    if (!IsAllowed()) return;
    // Without a matching begin, nothing is recorded. Extracting the entry also ends the pending
    // state that IsRecordingValues reports.
    if (auto pending = m_objToValue.extract({target.Identity().Bits(), &member}))
        RecordValueChange(target, accessor, member, std::move(pending.mapped()), targetErased, afterRedo, afterUndo);
}

void RuntimeUndo::RecordValue(Entity& target, Entity& accessor, const MemberInfo& member, Action afterRedo,
                              Action afterUndo) {
    // Old and new value are both read now, so undo and redo write the same value. CreateRecord
    // does the check for being allowed.
    RecordValueChange(target, accessor, member, member.Get(Typed(accessor)), {}, afterRedo, afterUndo);
}

void RuntimeUndo::RecordValueChange(Entity& target, Entity& accessor, const MemberInfo& member, std::any oldValue,
                                    TargetErased targetErased, Action afterRedo, Action afterUndo) {
    SetValuesState before{&accessor}, after{&accessor};
    before.Values.Add(member, std::move(oldValue));
    // Reads the member now, so the change must already be made; for the same reason the new
    // record's Redo is not run here.
    after.Values.Capture(member, accessor);
    const auto redo = [afterRedo](Record& record) { return Apply(record.NewState, afterRedo); };
    const auto undo = [afterUndo](Record& record) { return Apply(record.OldState, afterUndo); };
    CreateRecord(Ref<Tracked>(&target), after, before, redo, undo, {}, Eraser(std::move(targetErased)));
}

} // namespace Quorvex::Vircom
