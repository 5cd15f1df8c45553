/*
 * Stores the active object and the object list from before and after a selection change. Select
 * leaves the actual selecting to the new record's Redo, which goes through Apply. When an object
 * is replaced or removed, both stored states are updated, and a record whose states have become
 * equal is void.
 */
#include <algorithm>

#include "editor/core/undo/RuntimeUndo.h"

namespace Quorvex::Vircom {

namespace {

struct SelectionState {
    Ref<Entity> ActiveObject;
    Entities Objects;

    static SelectionState Of(const IRuntimeSelection& selection) {
        return {selection.activeObject(), selection.objects()};
    }

    /// Destroyed objects count as missing, and so as equal.
    bool Matches(const SelectionState& other) const {
        // Order counts: the same objects in another order are a different selection.
        return ActiveObject.Get() == other.ActiveObject.Get() &&
               std::ranges::equal(Objects, other.Objects, {}, &Ref<Entity>::Get, &Ref<Entity>::Get);
    }

    void Erase(Ref<Tracked> oldReference, Ref<Tracked> newReference) {
        // A replacement that is no scene object counts as none, so the old reference is removed.
        const Ref<Entity> replacement = newReference.As<SceneObject>();
        if (ActiveObject == oldReference) ActiveObject = replacement;
        for (Ref<Entity>& object : Objects)
            if (object == oldReference) object = replacement;
        std::erase(Objects, nullptr);
    }
};

bool Apply(const Record& record, const std::any& stored) {
    IRuntimeSelection* selection = std::any_cast<Ref<IRuntimeSelection>>(record.Target);
    const auto& state = std::any_cast<const SelectionState&>(stored);
    // Compares with the live selection, so that Undo and Redo pass over a step that would have no
    // effect.
    if (!selection || state.Matches(SelectionState::Of(*selection))) return false;
    selection->Select(state.ActiveObject, state.Objects);
    return true;
}

bool EraseInSelectionRecord(Record& record, Ref<Tracked> oldReference, Ref<Tracked> newReference) {
    auto& after = std::any_cast<SelectionState&>(record.NewState);
    auto& before = std::any_cast<SelectionState&>(record.OldState);
    after.Erase(oldReference, newReference);
    before.Erase(oldReference, newReference);
    // With A active in both, before {A} and after {A, B} become equal once B is erased, and the
    // record is void.
    return after.Matches(before);
}

} // namespace

void RuntimeUndo::Select(IRuntimeSelection& selection, const Entities& objects, Entity* activeObject) {
    const SelectionState after{activeObject, objects};
    const SelectionState before = SelectionState::Of(selection);
    // When recording is not allowed, the selection is not changed either.
    if (!IsAllowed() || after.Matches(before)) return;
    const auto redo = [](Record& record) { return Apply(record, record.NewState); };
    const auto undo = [](Record& record) { return Apply(record, record.OldState); };
    CreateRecord(Ref(&selection), after, before, redo, undo, {}, EraseInSelectionRecord)->Redo();
}

// Works even while locked or disabled. The pointer cast skips records of other kinds, and steps
// are kept even if their states become equal.
void RuntimeUndo::EraseFromSelection(const Entities& objects) {
    for (const Step& step : Steps())
        for (const auto& record : *step)
            for (std::any* stored : {&record->OldState, &record->NewState})
                if (auto* state = std::any_cast<SelectionState>(stored))
                    for (const Ref<Entity>& object : objects) state->Erase(object, nullptr);
}

} // namespace Quorvex::Vircom
