/*
 * Stores the editor's tool, pivot, snapping and display state and tells listeners when it changes.
 * A setter compares first, raises the changing event if there is one, writes the field and then
 * raises the changed event, so a listener to the latter that sets the same value again causes no
 * further events. The current and the custom tool share one pair of events, because choosing one
 * also decides the other.
 */
#include "editor/core/tools/RuntimeTools.h"

namespace Quorvex::Vircom {

namespace {

// `changing` defaults to an event without listeners, for fields that announce only the result.
template <class T> void Change(T& field, T value, const Event<>& changed, const Event<>& changing = {}) {
    if (field == value) return;
    changing.Raise();
    field = std::move(value);
    changed.Raise();
}

} // namespace

void RuntimeTools::SetCurrent(RuntimeTool tool) {
    if (tool == m_current) return;
    // Listeners can still read the old tool here, and null tells them that no custom tool follows.
    ToolChanging.Raise(tool, nullptr);
    m_current = tool;
    if (tool != RuntimeTool::Custom) m_isBoxSelectionEnabled = true;
    m_custom = nullptr;
    // Raised once both fields are written, so listeners see a matching pair.
    ToolChanged.Raise();
}

void RuntimeTools::SetCustom(Tracked* tool) {
    if (m_custom == tool) return;
    ToolChanging.Raise(RuntimeTool::Custom, tool);
    m_current = RuntimeTool::Custom;
    m_custom = tool;
    ToolChanged.Raise();
}

void RuntimeTools::SetActiveTool(Tracked* tool) {
    if (m_activeTool == tool) return;
    m_activeTool = tool;
    ActiveToolChanged.Raise();
}

void RuntimeTools::SetIsViewing(bool viewing) {
    if (viewing == m_isViewing) return;
    m_isViewing = viewing;
    // The flag is already set here, so a listener to the dropped tool can tell that viewing began.
    // Ending a view leaves the active tool alone.
    if (viewing) SetActiveTool(nullptr);
    IsViewingChanged.Raise();
}

void RuntimeTools::SetAutoFocus(bool autoFocus) { Change(m_autoFocus, autoFocus, AutoFocusChanged); }
void RuntimeTools::SetUnitSnapping(bool snapping) { Change(m_unitSnapping, snapping, UnitSnappingChanged); }
void RuntimeTools::SetIsSnapping(bool snapping) { Change(m_isSnapping, snapping, IsSnappingChanged); }
void RuntimeTools::SetSnappingMode(Vircom::SnappingMode mode) { Change(m_snappingMode, mode, SnappingModeChanged); }
// Compares pointers, so changing flags inside the present lock raises nothing.
void RuntimeTools::SetLockAxes(std::shared_ptr<LockObject> lock) { Change(m_lockAxes, lock, LockAxesChanged); }
void RuntimeTools::SetShowGizmos(bool show) { Change(m_showGizmos, show, ShowGizmosChanged); }

void RuntimeTools::SetShowSelectionGizmos(bool show) {
    Change(m_showSelectionGizmos, show, ShowSelectionGizmosChanged);
}

void RuntimeTools::SetIsBoxSelectionEnabled(bool enabled) {
    Change(m_isBoxSelectionEnabled, enabled, IsBoxSelectionEnabledChanged);
}

void RuntimeTools::SetPivotMode(RuntimePivotMode mode) {
    Change(m_pivotMode, mode, PivotModeChanged, PivotModeChanging);
}

void RuntimeTools::SetPivotRotation(RuntimePivotRotation rotation) {
    Change(m_pivotRotation, rotation, PivotRotationChanged, PivotRotationChanging);
}

void RuntimeTools::SetSelectionMode(Vircom::SelectionMode mode) {
    Change(m_selectionMode, mode, SelectionModeChanged, SelectionModeChanging);
}

void RuntimeTools::Reset() {
    SetActiveTool(nullptr);
    SetLockAxes(nullptr);
    SetCustom(nullptr);
    m_isViewing = m_unitSnapping = m_isSnapping = false;
    m_showSelectionGizmos = m_showGizmos = true;
    m_pivotMode = RuntimePivotMode::Center;
}

} // namespace Quorvex::Vircom
