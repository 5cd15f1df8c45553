#pragma once

#include "editor/core/tools/LockObject.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

/// Locks axes of its object against the handles.
class LockAxes : public Component, public AxisLocks {
    DECLARE_TYPE(LockAxes, Component)

public:
    bool PivotMode = false; ///< Whether `PivotModeValue` overrides the editor's.
    RuntimePivotMode PivotModeValue = RuntimePivotMode::Center;
    bool PivotRotation = false;
    RuntimePivotRotation PivotRotationValue = RuntimePivotRotation::Local;

    void Reset();
    /// Locks whatever any of them locks; a pivot override needs them all to agree. Null entries are skipped.
    static LockObject Eval(std::vector<LockAxes*> lockAxes);
};

} // namespace Quorvex::Vircom
