#pragma once

#include "editor/handles/BaseHandle.h"
#include "editor/handles/appearance/HaftelDrawingSettings.h"

namespace Quorvex::Vircom {
class ExposeToEditor;
}

namespace Quorvex::Gripworks {

/// The rotate tool: three axis rings, a sphere that turns freely, and an outer ring that turns about the line of view.
class RotationHandle : public BaseHandle {
    DECLARE_TYPE(RotationHandle, BaseHandle)

public:
    float GridSize = 15.f; ///< Degrees.
    float XSpeed = 0.5f;   ///< Degrees per pixel.
    float YSpeed = 0.5f;

    Vircom::RuntimeTool Tool() const override { return Vircom::RuntimeTool::Rotate; }
    float CurrentGridUnitSize() const override { return GridSize; }
    void SetTargets(Transforms targets) override;
    RuntimeHandleAxis HitTest(float& distance) override;

protected:
    void OnStartOverride() override { OnPivotRotationChanged(); }
    void OnEnableOverride() override { OnPivotRotationChanged(); }
    void UpdateOverride() override;
    void AddModeLock(Vircom::LockObject& lock, RuntimeHandleAxis viewed) const override;
    void OnPivotRotationChanged() override;
    bool OnBeginDrag() override;
    void OnDrag() override;
    void OnDrop() override;
    void OnDragAbandoned() override { OnDrop(); }
    void SyncModelTransform() override;
    void RefreshCommandBuffer(Vircom::IVireCamera& camera) override;

private:
    /// A target's Euler angles through one drag. They are summed step by step, so that they can pass a full turn.
    struct EulerRecord {
        Ref<Vircom::ExposeToEditor> Target;
        Vec3 Angles;
        Quat LocalRotation;
    };

    /// With global axes, the rotation that the target had when it last rested; else the identity.
    Quat StartingRotation() const;
    Quat StartingRotationInv() const { return StartingRotation().Inverse(); }
    /// That of the rings.
    Quat RingRotation() const { return Target()->Rotation() * StartingRotationInv(); }
    void UpdateStartingRotation();
    void UpdateSettings();
    bool IsLocked(RuntimeHandleAxis part) const;

    bool ForceScreenRotationMode() const;
    Quat StepRotation();
    Quat ScreenRotation(float angle) const;
    float TakeAngle(float angle);
    void RecordEulerAngles();

    Quat m_startingRotation;
    Vec2 m_prevPointer;
    Vec2 m_delta;                ///< Degrees of pointer motion that have not been turned into rotation yet.
    Vec2 m_tangent;              ///< The way around the handle on the screen, at the point that was grabbed.
    Vec3 m_viewAxis;             ///< The line of view in the target's frame when the drag began.
    Vec3 m_startingRotationAxis; ///< That of the grabbed ring, in the world.
    bool m_forceScreenRotationMode = false;
    std::vector<EulerRecord> m_eulerRecords;
    HaftelDrawingSettings m_settings;
};

} // namespace Quorvex::Gripworks
