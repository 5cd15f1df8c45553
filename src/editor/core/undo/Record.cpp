/*
 * Carries one undoable change as a target, two states and the callbacks that act on them.
 */
#include "editor/core/undo/Record.h"

#include <stdexcept>

namespace Quorvex::Vircom {

Record::Record(std::any target, std::any newState, std::any oldState, UndoRedoCallback redoCallback,
               UndoRedoCallback undoCallback, PurgeCallback purgeCallback, EraseReferenceCallback eraseCallback)
    : Target(std::move(target)), NewState(std::move(newState)), OldState(std::move(oldState)),
      m_redoCallback(std::move(redoCallback)), m_undoCallback(std::move(undoCallback)),
      m_purgeCallback(std::move(purgeCallback)), m_eraseCallback(std::move(eraseCallback)) {
    // The members are tested because the parameters have been moved from by now; a record without
    // either callback is never created.
    if (!m_redoCallback) throw std::invalid_argument("redoCallback");
    if (!m_undoCallback) throw std::invalid_argument("undoCallback");
}

void Record::Purge() {
    if (m_purgeCallback) m_purgeCallback(*this);
}

bool Record::Erase(Ref<Tracked> oldReference, Ref<Tracked> newReference) {
    // False without an erase callback; otherwise the callback's own answer.
    return m_eraseCallback && m_eraseCallback(*this, oldReference, newReference);
}

} // namespace Quorvex::Vircom
