#pragma once

#include "editor/handles/BaseHandle.h"
#include "editor/handles/appearance/HaftelDrawingSettings.h"
#include "editor/handles/move/SnapSearch.h"

namespace Quorvex::Gripworks {

/// The move tool. A placed object of the map editor carries one, switched off until the object is selected.
class PositionHandle : public BaseHandle {
    DECLARE_TYPE(PositionHandle, BaseHandle)

public:
    float GridSize = 1.f;      ///< Metres.
    bool SnapToGround = false; ///< Puts the targets on the ground during and after a drag.

    /// Moves each target straight up or down onto the nearest surface in view. `rotate` also tilts it to lie flat.
    static void SnapActiveTargetsToGround(const Transforms& targets, const Camera& camera, bool rotate);

    Vircom::RuntimeTool Tool() const override { return Vircom::RuntimeTool::Move; }
    float SizeOfGrid() const override { return GridSize; }
    void SetSizeOfGrid(float size) override { GridSize = size; }
    float CurrentGridUnitSize() const override { return SizeOfGrid(); }
    /// While snapping, the grabbed vertex or corner.
    Vec3 Position() const override { return GetTransform().Position() + m_handleOffset; }
    void SetPosition(Vec3 position) override { GetTransform().SetPosition(position - m_handleOffset); }
    RuntimeHandleAxis HitTest(float& distance) override;

    /// Whether the snapping key is held.
    bool IsInVertexSnappingMode() const { return m_isInVertexSnappingMode; }
    void SetIsInVertexSnappingMode(bool snapping);

protected:
    void OnEnableOverride() override;
    void OnDisableOverride() override;
    void UpdateOverride() override;
    void AddModeLock(Vircom::LockObject& lock, RuntimeHandleAxis viewed) const override;
    bool OnBeginDrag() override;
    void OnDrag() override;
    void OnDrop() override;
    void RefreshCommandBuffer(Vircom::IVireCamera& camera) override;

private:
    void UpdateFrame();
    bool GrabDragPlane();
    Vec3 MoveFor(Vec3 pointerTravel) const;
    void MoveByGridUnits(Vec3 move);
    bool SnapsToGrid() const;
    void SnapActiveTargetsToGrid();
    void PutTargetsOnGround();

    bool IsSnapping() const;
    void OnSnappingChanged();
    void BeginSnap();
    void UpdateSnap();
    bool HitSnapHandle() const;
    void ShowSnappingOnModel(bool snapping);

    Vec3 m_cursorPosition;  ///< Where the handle would be without unit snapping.
    Vec3 m_currentPosition; ///< Where it is with it.
    /// On the drag plane. Nothing while snapping has the drag, so that the plane is grabbed anew afterwards.
    std::optional<Vec3> m_prevPoint;
    Mat4 m_matrix, m_inverse;
    HaftelDrawingSettings m_settings;

    bool m_isInVertexSnappingMode = false;
    SnapSearch m_snapSearch;
    Vec2 m_prevMousePosition;
    Vec3 m_handleOffset; ///< From the handle's object to the grabbed point.
};

} // namespace Quorvex::Gripworks
