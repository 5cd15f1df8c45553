/*
 * Polls the pointer of a handle's editor and turns it into BeginDrag, EndDrag and unit snapping on
 * that handle. CanDriveHandle has to pass before any of the action methods is asked, because
 * Editor() goes through the handle.
 */
#include "editor/handles/BaseHandleInput.h"

#include "editor/core/input/IInput.h"
#include "editor/handles/BaseHandle.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Gripworks {

DEFINE_TYPE(BaseHandleInput) {
    type.Order(-60);
    FIELDS(m_handle);
}

void BaseHandleInput::SetHandle(BaseHandle* handle) { m_handle = handle; }

Vircom::IVire& BaseHandleInput::Editor() const { return *m_handle->Editor(); }

bool BaseHandleInput::CanDriveHandle() const { return m_handle && m_handle->IsAwake() && m_handle->CanWork(); }

void BaseHandleInput::OnEnable() {
    if (!m_handle) m_handle = GetComponent<BaseHandle>();
    // A press in the very frame that enables this component would be over by the next poll, so it
    // is looked at here too.
    if (CanDriveHandle() && BeginDragAction()) m_handle->BeginDrag();
}

void BaseHandleInput::OnFrame() {
    if (!m_handle) Destroy(this);
    if (!CanDriveHandle()) return;
    if (BeginDragAction()) m_handle->BeginDrag();
    else if (EndDragAction()) m_handle->EndDrag();
    // Asked again, because the calls above run listeners that may have put the handle to sleep.
    if (CanDriveHandle() && m_handle->IsDragging()) m_handle->SetUnitSnapping(UnitSnappingAction());
}

bool BaseHandleInput::BeginDragAction() const {
    return Editor().Input().GetPointerDown(0) && Editor().TouchInput().TouchCount() < 2;
}

bool BaseHandleInput::EndDragAction() const {
    return Editor().Input().GetPointerUp(0) || Editor().TouchInput().TouchCount() > 1;
}

bool BaseHandleInput::UnitSnappingAction() const {
    return Editor().Input().GetKey(KeyCode::LeftShift) || Editor().Tools().UnitSnapping();
}

} // namespace Quorvex::Gripworks
