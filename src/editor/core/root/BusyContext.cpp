/*
 * Opens one busy section of the editor and ends it at most once, tolerating a null editor.
 */
#include "editor/core/root/BusyContext.h"

#include "editor/core/root/IVire.h"

namespace Quorvex::Vircom {

BusyContext::BusyContext(IVire* editor) : m_editor(editor) {
    if (editor) editor->SetIsBusy(true);
}

void BusyContext::Dispose() {
    if (IVire* editor = std::exchange(m_editor, nullptr)) editor->SetIsBusy(false);
}

} // namespace Quorvex::Vircom
