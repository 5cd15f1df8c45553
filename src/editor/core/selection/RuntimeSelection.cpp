/*
 * Keeps the selected list, a lookup set and the active object in step. An accepted change goes
 * either to the undo service or straight to Apply, which rebuilds the set and raises the event.
 */
#include "editor/core/selection/RuntimeSelection.h"

#include "editor/core/root/IVire.h"
#include "editor/core/undo/IRuntimeUndo.h"

namespace Quorvex::Vircom {

void RuntimeSelection::SetEnabled(bool enabled) {
    // Comes before the flag changes, since SetObjects ignores calls while disabled.
    if (!enabled) SetObjects({});
    m_isEnabled = enabled;
}

void RuntimeSelection::SetObjects(Entities objects) {
    if (!m_isEnabled || !IsSelectionChanged(objects)) return;
    if (m_editor && m_enableUndo && m_editor->Undo().Enabled()) m_editor->Undo().Select(*this, objects, nullptr);
    else Apply(std::move(objects));
}

bool RuntimeSelection::IsSelected(const Entity* object) const {
    return m_members.contains(const_cast<Entity*>(object));
}

void RuntimeSelection::Select(Entity* activeObject, Entities selection) {
    if (!IsSelectionChanged(selection)) return;
    m_activeObject = activeObject;
    Apply(std::move(selection));
}

void RuntimeSelection::Apply(Entities objects) {
    Entities previous = std::exchange(m_objects, std::move(objects));
    std::erase(previous, nullptr);
    std::erase(m_objects, nullptr);
    m_members = {m_objects.begin(), m_objects.end()};
    // With A active, a new list {B, C} makes B active, while {C, A} keeps A.
    if (!m_members.contains(m_activeObject)) m_activeObject = m_objects.empty() ? nullptr : m_objects.front();
    RaiseSelectionChanged(previous);
}

} // namespace Quorvex::Vircom
