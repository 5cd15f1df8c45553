/*
 * Turns key presses into undo or redo, at most one per frame, through the editor root that
 * OnCreate looks up; with the default keys, left Ctrl+Z undoes, while left Ctrl+Y and left
 * Ctrl+Shift+Z redo.
 */
#include "editor/core/undo/RuntimeUndoInput.h"

#include "editor/core/input/IInput.h"
#include "editor/core/root/IVire.h"
#include "editor/core/services/IOC.h"
#include "editor/core/undo/IRuntimeUndo.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(RuntimeUndoInput) { FIELDS(UndoKey, RedoKey, RuntimeModifierKey, EditorModifierKey); }

void RuntimeUndoInput::OnCreate() {
    m_vire = IOC::Resolve<IVire>();
    if (!m_vire) Log::Error("m_vire is null");
    m_instance = this;
}

void RuntimeUndoInput::OnFrame() {
    if (!m_vire) return;
    IRuntimeUndo& history = m_vire->Undo();
    // An undo amid an unfinished group or value edit would change the state it builds on, so
    // shortcuts are ignored until it ends.
    if (history.IsRecording() || history.IsRecordingValues()) return;
    if (UndoAction()) history.Undo();
    else if (RedoAction()) history.Redo();
}

bool RuntimeUndoInput::IsShortcutPressed(KeyCode key) const {
    return m_vire->Input().GetKeyDown(key) && m_vire->Input().GetKey(ModifierKey());
}

bool RuntimeUndoInput::IsShiftHeld() const {
    return m_vire->Input().GetKey(KeyCode::LeftShift) || m_vire->Input().GetKey(KeyCode::RightShift);
}

} // namespace Quorvex::Vircom
