/*
 * Turns the handle's sizes and the drag factor into bone positions, bone scales and collider
 * boxes, and paints the materials from the selection and the lock. `UpdateModel` is where all
 * geometry is set: `SetScale` calls it for a new factor, and `OnFrame` when a size differs from
 * the one last applied. `SetLock` and `Select` change no geometry and only repaint. Picking tests
 * the boxes made in `OnCreate`, or falls back to the base class when there are none.
 */
#include "editor/handles/scale/ScaleHandleModel.h"

#include "editor/handles/LockedParts.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

using enum RuntimeHandleAxis;

namespace {

constexpr float ThinnestRadius = 0.001f;

} // namespace

DEFINE_TYPE(ScaleHandleModel) {
    FIELDS(m_matIndices, m_xyzMatIndex, m_armature, m_model, m_useColliders, m_radius, m_length, m_arrowRadius);
}

// The materials are fetched first because `UpdateColors` returns at once while the list is empty.
// Without colliders `m_collidersObject` stays null, which the window callbacks, `UpdateColliders`
// and `HitTest` each check for.
void ScaleHandleModel::OnCreate() {
    BaseHandleModel::OnCreate();
    m_materials = m_model->GetComponent<Renderer>()->OwnMaterials();
    UpdateColors();
    if (!m_useColliders) return;
    m_collidersObject = &CreateCollidersObject();
    m_xyzCollider = &m_collidersObject->AddComponent<BoxCollider>();
    for (Ref<BoxCollider>& box : m_axisColliders) box = &m_collidersObject->AddComponent<BoxCollider>();
    for (Collider* collider : m_collidersObject->GetComponents<Collider>()) collider->SetIsTrigger(true);
}

void ScaleHandleModel::OnFrame() {
    if (CurrentSizes() != m_prevSizes) UpdateModel();
}

void ScaleHandleModel::OnWindowActivating() {
    if (m_collidersObject) m_collidersObject->SetActive(true);
}

void ScaleHandleModel::OnWindowDeactivating() {
    if (m_collidersObject) m_collidersObject->SetActive(false);
}

// On an inactive handle only the factor is stored; the bones take it up in the next `UpdateModel`.
void ScaleHandleModel::SetScale(Vec3 scale) {
    m_scale = scale;
    if (IsActiveAndEnabled()) UpdateModel();
}

void ScaleHandleModel::UpdateModel() {
    // Clamped before the sizes are recorded, or `OnFrame` would see a difference in the next frame
    // and pose the rig again.
    m_radius = Math::Max(m_radius, ThinnestRadius);
    m_prevSizes = CurrentSizes();
    const float halfCube = m_arrowRadius * ModelScale();
    const Vec3 cubeScale = Vec3::One * (halfCube / DefaultArrowRadius);
    m_armature->Child(CenterBone).SetLocalScale(cubeScale);
    for (int axis = 0; axis < AxisCount; ++axis) {
        // With the default sizes, a model scale of 1 and a factor of 1.5, the shaft runs from 0.1
        // to 1.4 and the cube sits at 1.5, so the shaft stops at the cube's inner face.
        const float reach = m_length * ModelScale() * m_scale[axis];
        PlaceBone(m_armature->Child(ShaftStartBones + axis), UnitVector(axis) * halfCube);
        PlaceBone(m_armature->Child(ShaftEndBones + axis), UnitVector(axis) * (reach - halfCube));
        PlaceBone(m_armature->Child(CubeBones + axis), UnitVector(axis) * reach);
        const Vec3 shaftScale = BoneScale(axis, 1.f, m_radius * ModelScale() / DefaultRadius);
        m_armature->Child(ShaftStartBones + axis).SetLocalScale(shaftScale);
        m_armature->Child(ShaftEndBones + axis).SetLocalScale(shaftScale);
        m_armature->Child(CubeBones + axis).SetLocalScale(cubeScale);
    }
    UpdateColliders();
    BaseHandleModel::UpdateModel();
}

void ScaleHandleModel::UpdateColliders() const {
    // Once any factor is zero or negative, the boxes keep the shape they last had.
    if (!m_collidersObject || m_scale.x <= 0.f || m_scale.y <= 0.f || m_scale.z <= 0.f) return;
    const float width = 2.f * m_arrowRadius * SelectionMargin();
    for (int axis = 0; axis < AxisCount; ++axis) {
        const float start = m_arrowRadius * ModelScale();
        const float end = m_length * ModelScale() * m_scale[axis];
        Vec3 size = Vec3::One * width;
        // A small factor can bring the end inside the centre cube, hence the absolute value: start
        // 0.1 and end 0.05 give a size of 0.05 around 0.075.
        size[axis] = std::abs(end - start);
        m_axisColliders[axis]->SetSize(size);
        m_axisColliders[axis]->SetCenter(UnitVector(axis) * ((start + end) * 0.5f));
    }
    m_xyzCollider->SetSize(Vec3::One * (2.f * width));
}

void ScaleHandleModel::SetLock(std::shared_ptr<Vircom::LockObject> lock) {
    BaseHandleModel::SetLock(std::move(lock));
    UpdateColors();
}

void ScaleHandleModel::Select(RuntimeHandleAxis axis) {
    BaseHandleModel::Select(axis);
    UpdateColors();
}

void ScaleHandleModel::UpdateColors() const {
    if (m_materials.empty()) return;
    const std::shared_ptr<HaftelColors> colors = Colors();
    const RuntimeHandleAxis locked = LockedParts::Scale(m_lockObj.get());
    // Other selections, such as none, leave a uniform handle in its plain colours.
    const bool allSelected = IsUniform && (IsSingleAxis(m_selectedAxis) || m_selectedAxis == Free);
    const auto colorOf = [&](RuntimeHandleAxis part, Color32 plain) {
        return allSelected || m_selectedAxis == part ? colors->SelectionColor : plain;
    };
    for (int axis = 0; axis < AxisCount; ++axis)
        for (int slot : {m_matIndices[axis].Shaft, m_matIndices[axis].Cube})
            Paint(*m_materials.at(slot), colorOf(AxisAt(axis), colors->AxisColor(axis)), HasAny(locked, AxisAt(axis)));
    // The centre cube counts as locked only when all three axes are, since it still works with one
    // axis free.
    Paint(*m_materials.at(m_xyzMatIndex), colorOf(Free, colors->AltColor), locked == XYZ);
}

RuntimeHandleAxis ScaleHandleModel::HitTest(const Ray& ray, float& distance) {
    if (!m_collidersObject) return BaseHandleModel::HitTest(ray, distance);
    const RuntimeHandleAxis locked = LockedParts::Scale(m_lockObj.get());
    std::vector<PickShape> shapes;
    // Locked parts are left out of the list, so they cannot be picked. With X locked, the centre,
    // Y and Z remain.
    if (locked != XYZ) shapes.push_back({m_xyzCollider, Free});
    for (int axis = 0; axis < AxisCount; ++axis)
        if (!HasAny(locked, AxisAt(axis))) shapes.push_back({m_axisColliders[axis], AxisAt(axis)});
    return Pick(shapes, ray, distance);
}

} // namespace Quorvex::Gripworks
