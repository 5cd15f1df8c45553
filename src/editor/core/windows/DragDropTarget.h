/*
 * Defines what a drop target can be told and a component that supplies it from pointer events. The
 * component keeps the editor, the pointer state and a list of targets; enter and exit decide when
 * it listens to the shared drag. By default each notification just raises the matching event, and
 * derived classes override the notifications or the protected hooks.
 */
#pragma once

#include "editor/core/root/IVire.h"
#include "editor/core/windows/DragDrop.h"
#include "engine/ui/PointerEvents.h"

namespace Quorvex::Vircom {

class IDragDropTarget {
public:
    virtual ~IDragDropTarget() = default;

    // DragDropTarget subscribes only once a drag is already under way, so this reports a further
    // drag that begins while it listens, not the one the pointer came in with.
    virtual void BeginDrag(const DragItems& dragObjects, PointerEventData& event) = 0;
    virtual void DragEnter(const DragItems& dragObjects, PointerEventData& event) = 0;
    virtual void DragLeave(PointerEventData& event) = 0;
    virtual void Drag(const DragItems& dragObjects, PointerEventData& event) = 0;
    // Ends the drag without a DragLeave: by the time the pointer exits, no drag is in progress. A
    // target that shows a highlight has to remove it here as well.
    virtual void Drop(const DragItems& dragObjects, PointerEventData& event) = 0;
};

/// A UI element that knows when the pointer is over it, and hears of a drag for as long as it is.
class DragDropTarget : public Component,
                       public IDragDropTarget,
                       public IPointerEnterHandler,
                       public IPointerExitHandler {
    DECLARE_TYPE(DragDropTarget, Component)

public:
    Event<PointerEventData&> BeginDragEvent, DragEnterEvent, DragLeaveEvent, DragEvent, DropEvent;
    Ref<SceneObject> m_dragDropTargetGO; ///< When set, its drop targets get the drag instead.

    IVire* Editor() const { return m_editor; }
    virtual bool IsPointerOver() const { return m_isPointerOver; }
    virtual void SetIsPointerOver(bool over) { m_isPointerOver = over; }

    // The events carry only the pointer data, so a subscriber takes the items from the editor's
    // DragDrop(). An override that does not call the base version silences the event.
    void BeginDrag(const DragItems&, PointerEventData& event) override { BeginDragEvent.Raise(event); }
    void DragEnter(const DragItems&, PointerEventData& event) override { DragEnterEvent.Raise(event); }
    void DragLeave(PointerEventData& event) override { DragLeaveEvent.Raise(event); }
    void Drag(const DragItems&, PointerEventData& event) override { DragEvent.Raise(event); }
    void Drop(const DragItems&, PointerEventData& event) override { DropEvent.Raise(event); }

    void OnCreate() override;
    void OnDestroy() override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    // Runs last in OnCreate, with m_editor and the target list filled; it is skipped when no
    // editor was resolved.
    virtual void AwakeOverride() {}
    /// Only after `AwakeOverride`.
    virtual void OnDestroyOverride() {}
    virtual void OnPointerEnterOverride(PointerEventData&) {}
    virtual void OnPointerExitOverride(PointerEventData&) {}

    // Null until OnCreate; the pointer handlers do nothing without it.
    Ref<IVire> m_editor;

private:
    using Handler = void (IDragDropTarget::*)(const DragItems&, PointerEventData&);

    bool IsForeignDragInProgress() const;
    void ListenToDrag();
    void StopListeningToDrag();
    void Forward(Handler handler, PointerEventData& event);

    std::vector<Ref<IDragDropTarget>> m_dragDropTargets;
    bool m_isPointerOver = false;
};

} // namespace Quorvex::Vircom
