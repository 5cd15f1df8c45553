#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

class IVire;

/// The editor's two hot keys. A closed editor hears no keys, so the first one only ever closes it.
class VireBaseInput : public Component {
    DECLARE_TYPE(VireBaseInput, Component)

public:
    KeyCode RuntimeModifierKey = KeyCode::LeftControl;
    KeyCode EditorModifierKey = KeyCode::LeftShift;
    KeyCode OpenEditorKey = KeyCode::F12;
    KeyCode PlayKey = KeyCode::F5;

    KeyCode ModifierKey() const { return RuntimeModifierKey; }

    void OnStart() override;
    void OnFrame() override;

protected:
    virtual bool OpenEditorAction();
    virtual bool PlayAction();
    virtual void UpdateOverride();

    Ref<IVire> m_editor;
};

} // namespace Quorvex::Vircom
