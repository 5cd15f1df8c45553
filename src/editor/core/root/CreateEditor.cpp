/*
 * Makes the editor on demand and takes it down again, serving as the fallback IVireState
 * meanwhile. A click shows the splash, if there is one, then instantiates the template, subscribes
 * to its open state and deactivates this object. When that editor reports itself closed, it is
 * destroyed and the button comes back.
 */
#include "editor/core/root/CreateEditor.h"

#include "editor/core/reflection/EngineHelpers.h"
#include "editor/core/root/Splash.h"
#include "editor/core/root/VireBase.h"
#include "editor/core/services/IOC.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(CreateEditor) {
    type.Order(-100);
    FIELDS(m_createEditorButton, m_editorTemplate, m_splashTemplate);
}

void CreateEditor::OnCreate() {
    IOC::RegisterFallback<IVireState>(this);
    m_editor = static_cast<VireBase*>(EngineObjectExt::FindAnyObjectByType(m_editorTemplate->DynamicType()));
    if (m_editor && m_editor->IsOpened()) {
        m_editor->IsOpenedChanged.Subscribe(this, &CreateEditor::OnIsOpenedChanged);
        Object().SetActive(false);
    }
    m_createEditorButton->OnClick.Subscribe(this, &CreateEditor::OnOpen);
}

void CreateEditor::OnDestroy() { IOC::UnregisterFallback<IVireState>(this); }

void CreateEditor::OnOpen() {
    if (!m_splashTemplate) return InstantiateEditor();
    m_createEditorButton->Object().SetActive(false);
    // The splash calls back later, so the callback checks that this component still exists.
    Instantiate(*m_splashTemplate).Show([self = Ref(this)] {
        if (self) self->InstantiateEditor();
    });
}

void CreateEditor::InstantiateEditor() {
    m_editor = Instantiate(m_editorTemplate->Object()).GetComponent<VireBase>();
    m_editor->Object().Name = "Scenewright";
    m_editor->IsOpenedChanged.Subscribe(this, &CreateEditor::OnIsOpenedChanged);
    m_editor->GetTransform().SetAsFirstSibling();
    Created.Raise(m_editor);
    Object().SetActive(false);
}

void CreateEditor::OnIsOpenedChanged() {
    // A scene that is being torn down closes its editor too.
    if (!m_editor || m_editor->IsOpened() || IsBeingDestroyed()) return;
    // Emptied before Destroyed is raised, so that IsCreated() already answers false to its
    // listeners. The local pointer keeps the editor reachable for the steps below.
    VireBase* editor = std::exchange(m_editor, nullptr);
    if (m_createEditorButton) m_createEditorButton->Object().SetActive(true);
    editor->IsOpenedChanged.Unsubscribe(this);
    Object().SetActive(true);
    Destroy(&editor->Object());
    Destroyed.Raise(editor);
}

} // namespace Quorvex::Vircom
