#pragma once

#include <memory>
#include <optional>

#include "editor/core/tools/ToolModes.h"

namespace Quorvex::Vircom {

/// One flag for each thing that a handle can change.
struct AxisLocks {
    bool PositionX = false, PositionY = false, PositionZ = false;
    bool RotationX = false, RotationY = false, RotationZ = false, RotationFree = false, RotationScreen = false;
    bool ScaleX = false, ScaleY = false, ScaleZ = false;
    bool RectXY = false, RectYZ = false, RectXZ = false;

    AxisLocks& operator|=(const AxisLocks& other);
};

/// What a handle may not change. Write its own flags through `Own`; the getters add those of the global lock.
class LockObject {
public:
    AxisLocks Own;
    std::optional<RuntimePivotMode> PivotMode; ///< Overrides the editor's.
    std::optional<RuntimePivotRotation> PivotRotation;

    bool PositionX() const { return Locks(&AxisLocks::PositionX); }
    bool PositionY() const { return Locks(&AxisLocks::PositionY); }
    bool PositionZ() const { return Locks(&AxisLocks::PositionZ); }
    bool RotationX() const { return Locks(&AxisLocks::RotationX); }
    bool RotationY() const { return Locks(&AxisLocks::RotationY); }
    bool RotationZ() const { return Locks(&AxisLocks::RotationZ); }
    bool RotationFree() const { return Locks(&AxisLocks::RotationFree); }
    bool RotationScreen() const { return Locks(&AxisLocks::RotationScreen); }
    bool ScaleX() const { return Locks(&AxisLocks::ScaleX); }
    bool ScaleY() const { return Locks(&AxisLocks::ScaleY); }
    bool ScaleZ() const { return Locks(&AxisLocks::ScaleZ); }
    bool RectXY() const { return Locks(&AxisLocks::RectXY); }
    bool RectYZ() const { return Locks(&AxisLocks::RectYZ); }
    bool RectXZ() const { return Locks(&AxisLocks::RectXZ); }

    bool IsPositionLocked() const { return PositionX() && PositionY() && PositionZ(); }
    bool IsRotationLocked() const {
        return RotationX() && RotationY() && RotationZ() && RotationFree() && RotationScreen();
    }
    bool IsScaleLocked() const { return ScaleX() && ScaleY() && ScaleZ(); }
    bool IsRectLocked() const { return RectXY() && RectYZ() && RectXZ(); }

    /// Only its own flags count, not those of its global lock in turn.
    void SetGlobalLock(std::shared_ptr<const LockObject> gLock) { m_globalLock = std::move(gLock); }
    void Reset() { *this = {}; }

private:
    bool Locks(bool AxisLocks::*flag) const { return Own.*flag || (m_globalLock && m_globalLock->Own.*flag); }

    std::shared_ptr<const LockObject> m_globalLock;
};

} // namespace Quorvex::Vircom
