#pragma once

#include <any>
#include <functional>

#include "engine/core/Ref.h"

namespace Quorvex::Vircom {

class Record;

/// Re-applies or reverts a record; true when something changed.
using UndoRedoCallback = std::function<bool(Record&)>;
/// The record leaves the history for good.
using PurgeCallback = std::function<void(Record&)>;
/// Replaces the record's references to an object, perhaps by nothing; true when the record has become void.
using EraseReferenceCallback = std::function<bool(Record&, Ref<Tracked> oldReference, Ref<Tracked> newReference)>;

/// One reversible change.
class Record {
public:
    std::any Target, NewState, OldState;

    /// Throws without a redo or an undo callback.
    Record(std::any target, std::any newState, std::any oldState, UndoRedoCallback redoCallback,
           UndoRedoCallback undoCallback, PurgeCallback purgeCallback = {}, EraseReferenceCallback eraseCallback = {});

    bool Redo() { return m_redoCallback(*this); }
    bool Undo() { return m_undoCallback(*this); }
    void Purge();
    bool Erase(Ref<Tracked> oldReference, Ref<Tracked> newReference);

private:
    UndoRedoCallback m_redoCallback, m_undoCallback;
    PurgeCallback m_purgeCallback;
    EraseReferenceCallback m_eraseCallback;
};

} // namespace Quorvex::Vircom
