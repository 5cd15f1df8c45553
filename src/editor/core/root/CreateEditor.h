#pragma once

#include "editor/core/root/IVireState.h"
#include "engine/scene/Component.h"

class Button;

namespace Quorvex::Vircom {

class Splash;
class VireBase;

/// Shows a button that makes the editor from a template, and destroys the editor again when it is closed.
class CreateEditor : public Component, public IVireState {
    DECLARE_TYPE(CreateEditor, Component)

public:
    Ref<Button> m_createEditorButton;
    Ref<VireBase> m_editorTemplate;
    Ref<Splash> m_splashTemplate; ///< May be empty.

    bool IsCreated() const override { return m_editor != nullptr; }
    void OnOpen();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void InstantiateEditor();
    void OnIsOpenedChanged();

    Ref<VireBase> m_editor;
};

} // namespace Quorvex::Vircom
