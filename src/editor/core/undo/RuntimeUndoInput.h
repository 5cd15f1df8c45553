#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

class IVire;

/// The keyboard shortcuts for undo and redo.
class RuntimeUndoInput : public Component {
    DECLARE_TYPE(RuntimeUndoInput, Component)

public:
    KeyCode UndoKey = KeyCode::Z;
    KeyCode RedoKey = KeyCode::Y;
    KeyCode RuntimeModifierKey = KeyCode::LeftControl;
    KeyCode EditorModifierKey = KeyCode::LeftShift; ///< Only recorded.

    KeyCode ModifierKey() const { return RuntimeModifierKey; }
    /// Whether the one that was created last still exists.
    static bool IsInitialized() { return m_instance != nullptr; }

    void OnCreate() override;
    void OnFrame() override;

protected:
    virtual bool UndoAction() { return IsShortcutPressed(UndoKey) && !IsShiftHeld(); }
    /// Shift with the undo shortcut redoes too, as most editors have it.
    virtual bool RedoAction() { return IsShortcutPressed(RedoKey) || (IsShortcutPressed(UndoKey) && IsShiftHeld()); }

private:
    bool IsShortcutPressed(KeyCode key) const;
    bool IsShiftHeld() const;

    static inline Ref<RuntimeUndoInput> m_instance;
    Ref<IVire> m_vire;
};

} // namespace Quorvex::Vircom
