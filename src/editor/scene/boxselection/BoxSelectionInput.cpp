/*
 * Polls the chosen pointer button late in the frame and turns its press and release into
 * BeginSelect and EndSelect on the box selection, with a flag that pairs the two.
 */
#include "editor/scene/boxselection/BoxSelectionInput.h"

#include "editor/core/input/IInput.h"
#include "editor/core/root/IVire.h"
#include "editor/core/tools/RuntimeTools.h"
#include "editor/scene/boxselection/BoxSelection.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Gripworks {

DEFINE_TYPE(BoxSelectionInput) { FIELDS(MouseButton, m_boxSelection); }

void BoxSelectionInput::OnStart() {
    if (!m_boxSelection) m_boxSelection = GetComponent<BoxSelection>();
}

void BoxSelectionInput::OnLateFrame() {
    Vircom::IVire* editor = m_boxSelection ? m_boxSelection->Editor() : nullptr;
    if (!editor) return;
    // The release comes ahead of the checks below, so a box begun here still ends after the window
    // goes inactive or another tool takes over.
    if (!editor->Input().GetPointer(MouseButton) && std::exchange(m_pointerPressed, false)) m_boxSelection->EndSelect();

    const Tracked* activeTool = editor->Tools().ActiveTool();
    if (!m_boxSelection->Enabled() || !m_boxSelection->IsWindowActive() || (activeTool && m_boxSelection != activeTool))
        return;
    if (!editor->Input().GetPointerDown(MouseButton)) return;
    m_pointerPressed = true;
    m_boxSelection->BeginSelect();
}

} // namespace Quorvex::Gripworks
