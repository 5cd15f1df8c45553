/*
 * Declares the editor's shared drag as an interface and the class that implements it. Whoever
 * starts a drag calls RaiseBeginDrag, then RaiseDrag for moves, then RaiseDrop; listeners
 * subscribe to the events and read the items and the source back. A drag counts as under way
 * exactly while the item list is not empty.
 */
#pragma once

#include <any>

#include "editor/core/tools/KnownCursor.h"
#include "engine/core/Event.h"

struct PointerEventData;

namespace Quorvex::Vircom {

class IVire;

using DragItems = std::vector<std::any>;

/// The one drag that can be under way between the editor's windows.
class IDragDrop {
public:
    virtual ~IDragDrop() = default;

    Event<PointerEventData&> BeginDrag, Drag, Drop;

    // A reference to the live list, which Reset empties; a caller whose handlers may end the drag
    // takes a copy first.
    virtual const DragItems& DragObjects() const = 0;
    virtual Tracked* Source() const = 0;
    virtual bool InProgress() const = 0;
    virtual void Reset() = 0;
    virtual void SetCursor(KnownCursor cursor) = 0;
    // The default cursor belongs to this declaration only: a call through DragDrop itself must
    // name one.
    virtual void RaiseBeginDrag(Tracked* source, DragItems items, PointerEventData& event,
                                KnownCursor initialCursor = KnownCursor::DropNotAllowed) = 0;
    virtual void RaiseDrag(PointerEventData& event) = 0;
    virtual void RaiseDrop(PointerEventData& event) = 0;
};

class DragDrop : public IDragDrop {
public:
    explicit DragDrop(IVire& editor) : m_editor(editor) {}

    const DragItems& DragObjects() const override { return m_dragObjects; }
    /// The first one; empty when idle.
    std::any DragObject() const { return InProgress() ? m_dragObjects.front() : std::any(); }
    // RaiseDrop clears it but Reset does not, so it has a meaning only while InProgress() is true.
    Tracked* Source() const override { return m_source; }
    bool InProgress() const override { return !m_dragObjects.empty(); }
    void Reset() override;
    void SetCursor(KnownCursor cursor) override;
    void ResetCursor();
    void RaiseBeginDrag(Tracked* source, DragItems items, PointerEventData& event, KnownCursor initialCursor) override;
    void RaiseDrag(PointerEventData& event) override;
    void RaiseDrop(PointerEventData& event) override;

private:
    IVire& m_editor;
    KnownCursor m_currentCursorType = KnownCursor::VResize;
    DragItems m_dragObjects;
    Ref<Tracked> m_source;
};

} // namespace Quorvex::Vircom
