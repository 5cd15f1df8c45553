/*
 * Carries one drag from start to drop and tells listeners of each step through an event. The
 * stored items mark it as under way. The cursor is claimed in this object's name until a reset.
 */
#include "editor/core/windows/DragDrop.h"

#include "editor/core/root/IVire.h"
#include "editor/core/tools/CursorHelper.h"

namespace Quorvex::Vircom {

void DragDrop::Reset() {
    m_dragObjects.clear();
    ResetCursor();
}

void DragDrop::SetCursor(KnownCursor cursor) {
    // A cursor that the helper refuses is not remembered, so the next request for it tries again.
    if (cursor != m_currentCursorType && m_editor.CursorHelper().SetCursor(this, cursor)) m_currentCursorType = cursor;
}

void DragDrop::ResetCursor() {
    m_editor.CursorHelper().ResetCursor(this);
    m_currentCursorType = KnownCursor::None;
}

void DragDrop::RaiseBeginDrag(Tracked* source, DragItems items, PointerEventData& event, KnownCursor initialCursor) {
    if (m_editor.IsBusy()) return;
    m_currentCursorType = KnownCursor::None;
    m_source = source;
    m_dragObjects = std::move(items);
    SetCursor(initialCursor);
    BeginDrag.Raise(event);
}

void DragDrop::RaiseDrag(PointerEventData& event) {
    if (InProgress()) Drag.Raise(event);
}

void DragDrop::RaiseDrop(PointerEventData& event) {
    if (!InProgress()) return;
    Drop.Raise(event);
    // Comes after the event, so that handlers of Drop can still read the items and the source.
    Reset();
    m_source = nullptr;
}

} // namespace Quorvex::Vircom
