#pragma once

#include "editor/core/undo/IRuntimeUndo.h"

namespace Quorvex::Vircom {

/// Makes one step of what is recorded while it lives, or joins the group that is open already.
class UndoGroup {
public:
    explicit UndoGroup(IRuntimeUndo& undo) : m_undo(undo), m_ownsGroup(!undo.IsRecording()) {
        if (m_ownsGroup) m_undo.BeginRecord();
    }
    UndoGroup(const UndoGroup&) = delete;
    ~UndoGroup() noexcept(false) {
        if (m_ownsGroup) m_undo.EndRecord();
    }

private:
    IRuntimeUndo& m_undo;
    bool m_ownsGroup;
};

/// Nothing is recorded while it lives.
class UndoPause {
public:
    explicit UndoPause(IRuntimeUndo& undo) : m_undo(undo), m_wasEnabled(undo.Enabled()) { m_undo.SetEnabled(false); }
    UndoPause(const UndoPause&) = delete;
    ~UndoPause() { m_undo.SetEnabled(m_wasEnabled); }

private:
    IRuntimeUndo& m_undo;
    bool m_wasEnabled;
};

} // namespace Quorvex::Vircom
