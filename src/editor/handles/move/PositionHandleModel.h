#pragma once

#include <array>

#include "editor/handles/BaseHandleModel.h"
#include "engine/math/Quat.h"

class BoxCollider;
class SphereCollider;

namespace Quorvex::Gripworks {

/// The move handle as a skinned rig: one set of arrows for each octant that the camera can be in, so that the plane
/// quads always lie on its side, and a ninth set with a square for snapping.
class PositionHandleModel : public BaseHandleModel {
    DECLARE_TYPE(PositionHandleModel, BaseHandleModel)

public:
    // The sizes of the rig at rest.
    static constexpr float DefaultRadius = 0.05f, DefaultLength = 1.f, DefaultArrowRadius = 0.1f,
                           DefaultArrowLength = 0.2f, DefaultQuadLength = 0.2f;
    /// Children of an armature. Each name but the centre's begins a run of three, for X, Y and Z.
    enum Bone {
        QuadEdgeBones = 0,
        ArrowBaseBones = 3,
        TipBones = 6,
        CenterBone = 9,
        QuadCornerBones = 10,
        BoneCount = 13
    };
    /// The side on which each model has its plane quads.
    static constexpr Vec3 m_defaultSigns[] = {{1, 1, 1},   {-1, 1, 1},   {-1, -1, 1}, {1, -1, 1}, {1, 1, -1},
                                              {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}, {1, 1, 1}};
    /// Where children 1 to 4 of the square's armature lie.
    static constexpr Vec3 SquareCorners[] = {{1, 1, 0}, {-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}};

    /// The material slots that belong to one axis, and to the plane across it.
    struct AxisSlots {
        int Shaft, Arrow, Outline, Fill;
    };

    std::vector<Ref<SceneObject>> m_models; ///< By octant; the last one is for snapping.
    std::vector<Ref<Transform>> m_armatures;
    Ref<SceneObject> m_screenSpaceQuad;
    Ref<Transform> m_ssQuadArmature;
    Ref<SceneObject> m_normalModeArrows, m_vertexSnappingModeArrows;
    std::array<AxisSlots, AxisCount> m_matIndices{{{0, 3, 6, 9}, {1, 4, 7, 10}, {2, 5, 8, 11}}};
    float m_quadTransparency = 0.5f;
    bool m_useColliders = true;
    // A change of these shows in the next frame.
    float Radius = DefaultRadius;
    float Length = DefaultLength;
    float ArrowRadius = DefaultArrowRadius;
    float ArrowLength = DefaultArrowLength;
    float QuadLength = DefaultQuadLength;

    bool IsVertexSnapping() const { return m_isVertexSnapping; }
    void SetIsVertexSnapping(bool snapping);

    void UpdateModel() override;
    void SetLock(std::shared_ptr<Vircom::LockObject> lock) override;
    void Select(RuntimeHandleAxis axis) override;
    RuntimeHandleAxis HitTest(const Ray& ray, float& distance) override;

    void OnCreate() override;
    void OnFrame() override;

protected:
    void OnWindowActivating() override;
    void OnWindowDeactivating() override;

private:
    using Sizes = std::array<float, 5>;

    /// 0 when the appearance asks for arrows only.
    float ShownQuadLength() const;
    Sizes CurrentSizes() const { return {Radius, Length, ArrowRadius, ArrowLength, ShownQuadLength()}; }
    RuntimeHandleAxis Locked() const;
    void CreateColliders();
    void PoseArmature(size_t index, float thickness) const;
    void ShowState();
    void OnVertexSnappingModeChanged();
    void SetDefaultColors() const;
    void SetSelectionColors() const;
    int OctantOf(Vec3 cameraPosition) const;
    void ShowOctantOfCamera();
    void SizeColliders();

    bool m_isVertexSnapping = false;
    std::vector<std::shared_ptr<Material>> m_materials; ///< Shared by all nine models.
    std::shared_ptr<Material> m_ssQuadMaterial;
    std::vector<Vec3> m_defaultArmaturesScale;
    Ref<SceneObject> m_collidersObject;
    std::array<Ref<BoxCollider>, AxisCount> m_axisColliders, m_planeColliders;
    Ref<SphereCollider> m_snappingCollider;
    Sizes m_prevSizes{};
    int m_prevIndex = -1; ///< The octant that is shown.
};

} // namespace Quorvex::Gripworks
