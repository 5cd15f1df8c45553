/*
 * Polls two hot keys each frame through the editor's own input and toggles whether the editor is
 * open and whether it plays. Polling needs the editor resolved in OnStart and pauses while an
 * input field is active.
 */
#include "editor/core/input/VireBaseInput.h"

#include "editor/core/input/IInput.h"
#include "editor/core/root/IVire.h"
#include "editor/core/services/IOC.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(VireBaseInput) { FIELDS(RuntimeModifierKey, EditorModifierKey, OpenEditorKey, PlayKey); }

void VireBaseInput::OnStart() { m_editor = IOC::Resolve<IVire>(); }

void VireBaseInput::OnFrame() {
    if (m_editor && !m_editor->IsInputFieldActive()) UpdateOverride();
}

bool VireBaseInput::OpenEditorAction() { return m_editor->Input().GetKeyDown(OpenEditorKey); }

bool VireBaseInput::PlayAction() { return m_editor->Input().GetKeyDown(PlayKey); }

void VireBaseInput::UpdateOverride() {
    if (OpenEditorAction()) m_editor->SetIsOpened(!m_editor->IsOpened());
    // The opened state is read after the toggle above, not before it.
    if (m_editor->IsOpened() && PlayAction()) m_editor->SetIsPlaying(!m_editor->IsPlaying());
}

} // namespace Quorvex::Vircom
