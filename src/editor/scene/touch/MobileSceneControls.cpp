/*
 * Turns button presses into scene modes and tells listeners through ModeChanged. A change of mode
 * or projection ends in UpdateVisibility, which works out from those two alone which buttons show.
 * Pan and box selection, when entered from their buttons, remember the mode before, and Cancel
 * goes back to it.
 */
#include "editor/scene/touch/MobileSceneControls.h"

#include "editor/core/root/IVire.h"
#include "editor/core/selection/IRuntimeSelection.h"
#include "editor/core/services/IOC.h"
#include "editor/scene/touch/OptionalButton.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Gripworks {

using namespace OptionalButton;

DEFINE_TYPE(MobileSceneControls) {
    FIELDS(m_boxSelectionButton, m_cancelButton, m_focusButton, m_resetPositionButton, m_panModeButton,
           m_viewModeButton, m_orbitModeButton);
}

void MobileSceneControls::OnCreate() {
    m_editor = Vircom::IOC::Resolve<Vircom::IVire>();
    m_editor->Selection().SelectionChanged.Subscribe(this, &MobileSceneControls::OnSelectionChanged);
    OnClick(m_cancelButton, this, &MobileSceneControls::Cancel);
    OnClick(m_boxSelectionButton, this, [this] { EnterForNow(Mode::BoxSelection); });
    OnClick(m_panModeButton, this, [this] { EnterForNow(Mode::Pan); });
    OnClick(m_viewModeButton, this, [this] { SetCurrentMode(Mode::Orbit); });
    OnClick(m_orbitModeButton, this, [this] { SetCurrentMode(Mode::View); });
    OnClick(m_focusButton, this, [this] { Focus.Raise(); });
    OnClick(m_resetPositionButton, this, [this] { ResetPosition.Raise(); });
    // Called by hand because no event has told the panel about the selection so far.
    OnSelectionChanged();
    UpdateVisibility();
}

void MobileSceneControls::OnSelectionChanged() {
    if (m_focusButton && m_editor) m_focusButton->Interactable = m_editor->Selection().activeObject() != nullptr;
}

void MobileSceneControls::SetCurrentMode(Mode mode) {
    if (std::exchange(m_currentMode, mode) == mode) return;
    // Done before the event, so listeners find the buttons already matching the new mode.
    UpdateVisibility();
    ModeChanged.Raise(mode);
}

void MobileSceneControls::SetIsOrthographicMode(bool orthographic) {
    if (std::exchange(m_isOrthographicMode, orthographic) != orthographic) UpdateVisibility();
}

void MobileSceneControls::EnterForNow(Mode mode) {
    m_prevMode = m_currentMode;
    SetCurrentMode(mode);
}

// A box selection that was begun from Pan leaves Pan as its own previous mode.
void MobileSceneControls::Cancel() {
    // After Orbit, Pan, box selection, m_prevMode is Pan: the first Cancel returns to Pan, and a
    // second would stay there, so it goes to Orbit instead.
    SetCurrentMode(m_prevMode == Mode::Pan && m_currentMode == Mode::Pan ? Mode::Orbit : m_prevMode);
}

void MobileSceneControls::UpdateVisibility() {
    const bool perspective = !m_isOrthographicMode;
    // In orthographic view Pan is not passing, so box selection and focus stay on offer there and
    // the cancel button appears only for a box selection.
    const bool passing = m_currentMode == Mode::BoxSelection || (perspective && m_currentMode == Mode::Pan);
    Show(m_viewModeButton, perspective && m_currentMode == Mode::View);
    Show(m_orbitModeButton, perspective && m_currentMode == Mode::Orbit);
    Show(m_panModeButton, perspective && !passing);
    Show(m_resetPositionButton, perspective && !passing);
    Show(m_boxSelectionButton, !passing);
    Show(m_focusButton, !passing);
    Show(m_cancelButton, passing);
}

} // namespace Quorvex::Gripworks
