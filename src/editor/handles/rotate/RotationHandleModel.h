#pragma once

#include <array>

#include "editor/handles/BaseHandleModel.h"

class Mesh;
class MeshCollider;
class MeshFilter;

namespace Quorvex::Gripworks {

/// The rotate handle as tubes. Its source meshes are rings of radius 1 and any thickness; it reshapes copies of them.
class RotationHandleModel : public BaseHandleModel {
    DECLARE_TYPE(RotationHandleModel, BaseHandleModel)

public:
    static constexpr float DefaultMinorRadius = 0.0075f, DefaultMajorRadius = 1.f, DefaultOuterRadius = 1.11f;

    // A change of these shows in the next frame.
    float m_minorRadius = DefaultMinorRadius; ///< Of every tube.
    float m_majorRadius = DefaultMajorRadius;
    float m_outerRadius = DefaultOuterRadius;
    Ref<MeshFilter> m_xyz; ///< Submesh i is the ring around axis i.
    /// In the XY plane. The inner one has its disc as a second submesh.
    Ref<MeshFilter> m_innerCircle, m_outerCircle;
    Ref<MeshFilter> m_innerCircleVR, m_outerCircleVR;
    std::array<int, AxisCount> m_matIndices{0, 1, 2};
    int m_innerCircleBorderMatIndex = 0, m_innerCircleFillMatIndex = 1;
    bool m_useColliders = true;
    std::shared_ptr<Mesh> m_axisColliderMesh;
    std::shared_ptr<Mesh> m_ssMesh; ///< Of the disc's collider.

    void UpdateModel() override;
    void SetLock(std::shared_ptr<Vircom::LockObject> lock) override;
    void Select(RuntimeHandleAxis axis) override;
    RuntimeHandleAxis HitTest(const Ray& ray, float& distance) override;

    void OnCreate() override;
    void OnFrame() override;

private:
    Vec3 CurrentRadii() const { return {m_minorRadius, m_majorRadius, m_outerRadius}; }
    void ChooseCircles();
    void CreateColliders();
    void UpdateXYZ(float majorRadius, float minorRadius) const;
    /// A reshaped copy of `source`, for an object that is scaled to the major radius.
    std::shared_ptr<Mesh> UpdateCircle(const Mesh& source, Transform& circle, float majorRadius,
                                       float minorRadius) const;
    void UpdateColliders() const;
    void UpdateColors() const;
    void FaceCamera(Transform& circle) const;

    Ref<MeshFilter> m_inner, m_outer; ///< The circles in use.
    std::shared_ptr<Mesh> m_xyzMesh, m_innerCircleMesh, m_outerCircleMesh;
    std::vector<std::shared_ptr<Material>> m_xyzMaterials, m_innerCircleMaterials;
    std::shared_ptr<Material> m_outerCircleMaterial;
    Ref<SceneObject> m_collidersObject;
    std::array<Ref<MeshCollider>, AxisCount> m_axisColliders;
    Ref<MeshCollider> m_innerCollider, m_outerCollider;
    Vec3 m_prevRadii;
};

} // namespace Quorvex::Gripworks
