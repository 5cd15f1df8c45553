/*
 * Turns pointer enter and exit on a UI element into drag notifications. Entering during a drag
 * from elsewhere calls DragEnter and subscribes to the shared drag's events; leaving or a drop
 * unsubscribes. While subscribed, each event passes through Forward to the targets that OnCreate
 * collected.
 */
#include "editor/core/windows/DragDropTarget.h"

#include "editor/core/services/IOC.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(DragDropTarget) {
    type.Order(-50);
    FIELDS(m_dragDropTargetGO);
}

void DragDropTarget::OnCreate() {
    m_editor = IOC::Resolve<IVire>();
    if (!m_editor) {
        Log::Error("Vire is null");
        return;
    }
    if (m_dragDropTargetGO) {
        for (auto* target : m_dragDropTargetGO->GetComponents<IDragDropTarget>()) m_dragDropTargets.push_back(target);
        if (m_dragDropTargets.empty())
            Log::Warning("dragDropTargetGO does not contains components with IDragDropTarget interface implemented");
    }
    // With no other target found, the component is its own, so Forward calls its own BeginDrag,
    // Drag and Drop.
    if (m_dragDropTargets.empty()) m_dragDropTargets.push_back(this);
    AwakeOverride();
}

void DragDropTarget::OnDestroy() {
    m_dragDropTargets.clear();
    if (m_editor.IsSet()) OnDestroyOverride();
}

void DragDropTarget::OnPointerEnter(PointerEventData& event) {
    if (!m_editor) return;
    SetIsPointerOver(true);
    OnPointerEnterOverride(event);
    if (!IsForeignDragInProgress()) return;
    // Enter and leave are called on this component directly; only begin, move and drop go through
    // the target list.
    DragEnter(m_editor->DragDrop().DragObjects(), event);
    ListenToDrag();
}

void DragDropTarget::OnPointerExit(PointerEventData& event) {
    if (!m_editor) return;
    SetIsPointerOver(false);
    OnPointerExitOverride(event);
    StopListeningToDrag();
    if (IsForeignDragInProgress()) DragLeave(event);
}

// An element that started the drag is not told of entering or leaving itself.
bool DragDropTarget::IsForeignDragInProgress() const {
    return m_editor->DragDrop().InProgress() && m_editor->DragDrop().Source() != this;
}

void DragDropTarget::ListenToDrag() {
    StopListeningToDrag(); // A second finger enters too.
    IDragDrop& drag = m_editor->DragDrop();
    drag.BeginDrag.Subscribe(this, [this](PointerEventData& event) { Forward(&IDragDropTarget::BeginDrag, event); });
    drag.Drag.Subscribe(this, [this](PointerEventData& event) { Forward(&IDragDropTarget::Drag, event); });
    drag.Drop.Subscribe(this, [this](PointerEventData& event) {
        // The drag ends here, so the subscriptions go too; entering again during a later drag
        // makes new ones.
        StopListeningToDrag();
        Forward(&IDragDropTarget::Drop, event);
    });
}

void DragDropTarget::StopListeningToDrag() {
    IDragDrop& drag = m_editor->DragDrop();
    for (auto* event : {&drag.BeginDrag, &drag.Drag, &drag.Drop}) event->Unsubscribe(this);
}

void DragDropTarget::Forward(Handler handler, PointerEventData& event) {
    // Items and targets are both copied, because a handler may reset the drag, which empties the
    // shared list, or destroy this component, which clears m_dragDropTargets in the middle of the
    // loop.
    const DragItems items = m_editor->DragDrop().DragObjects();
    if (items.empty()) return;
    for (IDragDropTarget* target : std::vector(m_dragDropTargets))
        if (target) (target->*handler)(items, event);
}

} // namespace Quorvex::Vircom
