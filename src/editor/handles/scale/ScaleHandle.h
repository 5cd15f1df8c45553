#pragma once

#include "editor/handles/BaseHandle.h"
#include "editor/handles/appearance/HaftelDrawingSettings.h"

namespace Quorvex::Gripworks {

/// The scale tool. A drag builds up a factor, by which each target's scale at the start of the drag is multiplied.
class ScaleHandle : public BaseHandle {
    DECLARE_TYPE(ScaleHandle, BaseHandle)

public:
    bool AbsoluteGrid = false; ///< Unit snapping rounds each target's scale instead of the factor.
    float GridSize = 0.1f;
    /// By default there is no limit, so a target can be flattened or mirrored.
    Vec3 MinScale = Vec3::One * std::numeric_limits<float>::lowest();

    Vircom::RuntimeTool Tool() const override { return Vircom::RuntimeTool::Scale; }
    bool SnapToGrid() const override { return AbsoluteGrid; }
    void SetSnapToGrid(bool snap) override { AbsoluteGrid = snap; }
    float SizeOfGrid() const override { return GridSize; }
    void SetSizeOfGrid(float size) override { GridSize = size; }
    float CurrentGridUnitSize() const override { return SizeOfGrid(); }
    RuntimeHandleAxis HitTest(float& distance) override;

    /// Whether an end cube scales all three axes.
    bool IsUniform() const { return m_isUniform; }
    void SetIsUniform(bool uniform);

protected:
    void OnStartOverride() override { TryUpdateModelProperties(); }
    void UpdateOverride() override;
    void AddModeLock(Vircom::LockObject& lock, RuntimeHandleAxis viewed) const override;
    bool OnBeginDrag() override;
    void OnDrag() override;
    void OnDrop() override;
    void OnDragAbandoned() override { OnDrop(); }
    void RefreshCommandBuffer(Vircom::IVireCamera& camera) override;

private:
    struct ReferenceScale {
        Ref<Transform> Target;
        Vec3 Scale; ///< At the start of the drag, along the handle's axes.
    };

    void TryUpdateModelProperties();
    void UpdateSettings();
    Quat ReferenceFrame(const Transform& target) const;
    bool DragCenterCube();
    bool DragEndCube();
    void Grow(RuntimeHandleAxis axes, float amount);
    void ScaleTargets();

    bool m_isUniform = false;
    Vec3 m_prevPoint;                ///< On the drag plane, or for the centre cube on the screen.
    Vec3 m_scale = Vec3::One;        ///< The factor of this drag, never rounded.
    Vec3 m_roundedScale = Vec3::One; ///< What the handle is drawn with.
    std::vector<ReferenceScale> m_refScales;
    HaftelDrawingSettings m_settings;
};

} // namespace Quorvex::Gripworks
