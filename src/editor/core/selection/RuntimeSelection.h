/*
 * Holds one selection state behind two interfaces. SetObjects honours the enabled flag and undo,
 * while the internal setters write straight through. The list is replaced in Apply alone, which
 * keeps the set equal to it.
 */
#pragma once

#include <unordered_set>

#include "editor/core/selection/IRuntimeSelection.h"

namespace Quorvex::Vircom {

class IVire;

class RuntimeSelection : public Tracked, public IRuntimeSelection, public IRuntimeSelectionInternal {
public:
    /// Without an editor nothing is recorded. The editor outlives the selection.
    explicit RuntimeSelection(IVire* editor = nullptr) : m_editor(editor) {}

    bool Enabled() const override { return m_isEnabled; }
    void SetEnabled(bool enabled) override;
    bool EnableUndo() const override { return m_enableUndo; }
    void SetEnableUndo(bool enable) override { m_enableUndo = enable; }
    Entity* activeObject() const override { return m_activeObject; }
    const Entities& objects() const override { return m_objects; }
    void SetObjects(Entities objects) override;
    bool IsSelected(const Entity* object) const override;
    void Select(Entity* activeObject, Entities selection) override;
    // Despite its name, the argument that Apply passes is the previous list, including objects
    // that are still selected.
    void RaiseSelectionChanged(const Entities& unselectedObjects) { SelectionChanged.Raise(unselectedObjects); }

    Entity* INTERNAL_activeObjectProperty() const override { return m_activeObject; }
    // Raises no event and does not check that the object is in the list; the next Apply replaces
    // it if it is not.
    void SetINTERNAL_activeObjectProperty(Entity* object) override { m_activeObject = object; }
    const Entities& INTERNAL_objectsProperty() const override { return m_objects; }
    void SetINTERNAL_objectsProperty(Entities objects) override { Apply(std::move(objects)); }

private:
    // Order and duplicates count, so going from {A, B} to {B, A} is a change.
    bool IsSelectionChanged(const Entities& objects) const { return objects != m_objects; }
    void Apply(Entities objects);

    IVire* m_editor;
    bool m_isEnabled = true;
    bool m_enableUndo = true;
    Ref<Entity> m_activeObject;
    Entities m_objects;
    std::unordered_set<Ref<Entity>> m_members;
};

} // namespace Quorvex::Vircom
