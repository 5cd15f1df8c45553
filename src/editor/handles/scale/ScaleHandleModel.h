#pragma once

#include <array>

#include "editor/handles/BaseHandleModel.h"

class BoxCollider;

namespace Quorvex::Gripworks {

/// The scale handle as a skinned rig, whose end cubes move out and in with the factor of a drag.
class ScaleHandleModel : public BaseHandleModel {
    DECLARE_TYPE(ScaleHandleModel, BaseHandleModel)

public:
    // The sizes of the rig at rest.
    static constexpr float DefaultRadius = 0.05f, DefaultLength = 1.f, DefaultArrowRadius = 0.1f;
    /// Children of the armature. Each name but the centre's begins a run of three, for X, Y and Z.
    enum Bone { ShaftStartBones = 0, ShaftEndBones = 3, CubeBones = 6, CenterBone = 9, BoneCount = 10 };

    /// The material slots of one axis.
    struct AxisSlots {
        int Shaft, Cube;
    };

    std::array<AxisSlots, AxisCount> m_matIndices{{{0, 3}, {1, 4}, {2, 5}}};
    int m_xyzMatIndex = 6;
    Ref<Transform> m_armature;
    Ref<Transform> m_model; ///< Carries the renderer.
    bool m_useColliders = true;
    // A change of these shows in the next frame.
    float m_radius = DefaultRadius;
    float m_length = DefaultLength;
    float m_arrowRadius = DefaultArrowRadius; ///< Half the side of a cube.
    /// Any selection then lights the whole handle.
    bool IsUniform = false;

    void UpdateModel() override;
    void SetLock(std::shared_ptr<Vircom::LockObject> lock) override;
    void Select(RuntimeHandleAxis axis) override;
    void SetScale(Vec3 scale) override;
    RuntimeHandleAxis HitTest(const Ray& ray, float& distance) override;

    void OnCreate() override;
    void OnFrame() override;

protected:
    void OnWindowActivating() override;
    void OnWindowDeactivating() override;

private:
    Vec3 CurrentSizes() const { return {m_radius, m_length, m_arrowRadius}; }
    void UpdateColors() const;
    void UpdateColliders() const;

    std::vector<std::shared_ptr<Material>> m_materials;
    Vec3 m_scale = Vec3::One;
    Ref<SceneObject> m_collidersObject;
    Ref<BoxCollider> m_xyzCollider;
    std::array<Ref<BoxCollider>, AxisCount> m_axisColliders;
    Vec3 m_prevSizes;
};

} // namespace Quorvex::Gripworks
