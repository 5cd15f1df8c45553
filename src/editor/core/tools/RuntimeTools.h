#pragma once

#include "editor/core/tools/LockObject.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

class SceneObject;

namespace Quorvex::Vircom {

/// For a palette that changes what it spawns; it passes the old template.
using SpawnTemplateChanged = Event<SceneObject*>;

/// The editor-wide tool state. Setters do nothing for the present value; a changing event still sees the old one.
class RuntimeTools {
public:
    Event<RuntimeTool, Tracked*> ToolChanging; ///< With the new tool and custom tool.
    Event<> ToolChanged;
    Event<> PivotRotationChanging, PivotRotationChanged, PivotModeChanging, PivotModeChanged;
    Event<> SelectionModeChanging, SelectionModeChanged;
    Event<> IsViewingChanged, AutoFocusChanged, UnitSnappingChanged, IsSnappingChanged, SnappingModeChanged;
    Event<> LockAxesChanged, ActiveToolChanged, IsBoxSelectionEnabledChanged;
    Event<> ShowSelectionGizmosChanged, ShowGizmosChanged;

    Vec3 CustomPivotPosition;

    RuntimeTool Current() const { return m_current; }
    void SetCurrent(RuntimeTool tool);
    Tracked* Custom() const { return m_custom; }
    void SetCustom(Tracked* tool);
    /// Whoever is dragging: while one holds it, the others do not start.
    Tracked* ActiveTool() const { return m_activeTool; }
    void SetActiveTool(Tracked* tool);
    /// Whether the scene camera is being navigated.
    bool IsViewing() const { return m_isViewing; }
    void SetIsViewing(bool viewing);
    bool AutoFocus() const { return m_autoFocus; }
    void SetAutoFocus(bool autoFocus);
    bool UnitSnapping() const { return m_unitSnapping; }
    void SetUnitSnapping(bool snapping);
    bool IsSnapping() const { return m_isSnapping; }
    void SetIsSnapping(bool snapping);
    Vircom::SnappingMode SnappingMode() const { return m_snappingMode; }
    void SetSnappingMode(Vircom::SnappingMode mode);
    /// The lock that handles add to their targets' own; may be null.
    const std::shared_ptr<LockObject>& LockAxes() const { return m_lockAxes; }
    void SetLockAxes(std::shared_ptr<LockObject> lock);
    bool IsBoxSelectionEnabled() const { return m_isBoxSelectionEnabled; }
    void SetIsBoxSelectionEnabled(bool enabled);
    RuntimePivotMode PivotMode() const { return m_pivotMode; }
    void SetPivotMode(RuntimePivotMode mode);
    RuntimePivotRotation PivotRotation() const { return m_pivotRotation; }
    void SetPivotRotation(RuntimePivotRotation rotation);
    Vircom::SelectionMode SelectionMode() const { return m_selectionMode; }
    void SetSelectionMode(Vircom::SelectionMode mode);
    bool ShowSelectionGizmos() const { return m_showSelectionGizmos; }
    void SetShowSelectionGizmos(bool show);
    bool ShowGizmos() const { return m_showGizmos; }
    void SetShowGizmos(bool show);

    /// Drops what belongs to a drag or a view, and keeps the user's choices.
    void Reset();

private:
    RuntimeTool m_current = RuntimeTool::None;
    Ref<Tracked> m_custom, m_activeTool;
    std::shared_ptr<LockObject> m_lockAxes;
    Vircom::SnappingMode m_snappingMode = Vircom::SnappingMode::Vertex;
    RuntimePivotMode m_pivotMode = RuntimePivotMode::Center;
    RuntimePivotRotation m_pivotRotation = RuntimePivotRotation::Local;
    Vircom::SelectionMode m_selectionMode = Vircom::SelectionMode::Part;
    bool m_isViewing = false, m_autoFocus = false, m_unitSnapping = false, m_isSnapping = false;
    bool m_isBoxSelectionEnabled = true, m_showSelectionGizmos = true, m_showGizmos = true;
};

} // namespace Quorvex::Vircom
