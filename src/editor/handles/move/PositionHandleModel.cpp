/*
 * Shows the move handle as a rigged mesh, with one model and armature for each octant the camera
 * can look from. UpdateModel poses the bones when a size changes, ShowOctantOfCamera swaps the
 * models as the camera moves, and ShowState repaints after a change of lock, selection or
 * snapping. The optional colliders follow the same sizes, octant and locks, and HitTest picks from
 * them. Models, armatures and default signs are matched by index, so their orders must agree.
 */
#include "editor/handles/move/PositionHandleModel.h"

#include <algorithm>

#include "editor/handles/LockedParts.h"
#include "editor/handles/ScreenPicking.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

using enum RuntimeHandleAxis;

namespace {

constexpr float ThinnestRadius = 0.01f;
constexpr float PlanePriority = 0.1f; ///< Lets a plane quad win over the axes in front of it.

} // namespace

DEFINE_TYPE(PositionHandleModel) {
    FIELDS(m_models, m_armatures, m_screenSpaceQuad, m_ssQuadArmature, m_normalModeArrows, m_vertexSnappingModeArrows,
           m_matIndices, m_quadTransparency, m_useColliders);
    FIELDS(Radius, Length, ArrowRadius, ArrowLength, QuadLength);
}

void PositionHandleModel::OnCreate() {
    BaseHandleModel::OnCreate();
    // Taken before anything is scaled, as PoseArmature multiplies these scales anew each time.
    for (const Transform* armature : m_armatures) m_defaultArmaturesScale.push_back(armature->LocalScale());
    m_materials = m_models.at(0)->GetComponent<Renderer>()->OwnMaterials();
    m_ssQuadMaterial = m_screenSpaceQuad->GetComponent<Renderer>()->OwnMaterial();
    for (SceneObject* model : m_models) {
        // All models share one set of materials, so painting it once colours every octant.
        model->GetComponent<Renderer>()->SharedMaterials = m_materials;
        model->SetActive(model == m_models.back());
    }
    // Before ShowState, which sizes the colliders and switches them by lock.
    if (m_useColliders) CreateColliders();
    ShowState();
}

void PositionHandleModel::CreateColliders() {
    m_collidersObject = &CreateCollidersObject();
    for (auto* boxes : {&m_axisColliders, &m_planeColliders})
        for (Ref<BoxCollider>& box : *boxes) box = &m_collidersObject->AddComponent<BoxCollider>();
    m_snappingCollider = &m_collidersObject->AddComponent<SphereCollider>();
    for (Collider* collider : m_collidersObject->GetComponents<Collider>()) collider->SetIsTrigger(true);
}

void PositionHandleModel::OnFrame() {
    // Comparing the sizes catches fields that were changed from outside. UpdateModel shows the
    // right octant itself.
    if (CurrentSizes() != m_prevSizes) UpdateModel();
    else ShowOctantOfCamera();
}

void PositionHandleModel::OnWindowActivating() {
    ShowOctantOfCamera();
    if (m_collidersObject) m_collidersObject->SetActive(true);
}

void PositionHandleModel::OnWindowDeactivating() {
    if (m_collidersObject) m_collidersObject->SetActive(false);
}

float PositionHandleModel::ShownQuadLength() const {
    return Appearance && Appearance->PositionHandleArrowOnly() ? 0.f : QuadLength;
}

RuntimeHandleAxis PositionHandleModel::Locked() const { return LockedParts::Position(m_lockObj.get()); }

void PositionHandleModel::UpdateModel() {
    // PoseArmature divides by the radius, so it must not reach zero.
    Radius = Math::Max(Radius, ThinnestRadius);
    m_prevSizes = CurrentSizes();
    const float thickness = Radius * ModelScale() / DefaultRadius;
    for (size_t i = 0; i < m_armatures.size(); ++i) PoseArmature(i, thickness);

    m_ssQuadArmature->SetLocalScale(Vec3::One * thickness);
    const float halfSide = std::abs(ShownQuadLength()) * ModelScale() * 0.5f;
    // The corner bones start at child 1, so child 0 is left as it is.
    for (int corner = 0; corner < int(std::size(SquareCorners)); ++corner)
        PlaceBone(m_ssQuadArmature->Child(1 + corner), SquareCorners[corner] * halfSide);

    ShowOctantOfCamera();
    // Needed even after the call above, which returns early when the octant is the same.
    SizeColliders();
    BaseHandleModel::UpdateModel();
}

// The armature's scale sets the thickness of everything, so the arrow heads divide it out again.
void PositionHandleModel::PoseArmature(size_t index, float thickness) const {
    Transform& armature = *m_armatures[index];
    armature.SetLocalScale(m_defaultArmaturesScale[index] * thickness);
    // Points to the quads' far corner in this octant: signs (1, 1, -1) and a length of 0.2 at
    // scale 1 give (0.2, 0.2, -0.2). The X edge bone then sits at (0.2, 0, 0) and the X corner
    // bone at (0, 0.2, -0.2).
    const Vec3 quad = m_defaultSigns[index] * (std::abs(ShownQuadLength()) * ModelScale());
    // Twice the default radius doubles the armature's scale and halves this factor, so the head
    // keeps its size.
    const float headWidth = ArrowRadius / DefaultArrowRadius * DefaultRadius / Radius;
    const float headLength = ArrowLength / DefaultArrowLength * DefaultRadius / Radius;
    for (int axis = 0; axis < AxisCount; ++axis) {
        const Vec3 along = UnitVector(axis);
        PlaceBone(armature.Child(TipBones + axis), along * (Length * ModelScale()));
        // The head's base lies back from the tip by the head's length: 1 and 0.2 put it at 0.8.
        PlaceBone(armature.Child(ArrowBaseBones + axis), along * ((Length - ArrowLength) * ModelScale()));
        PlaceBone(armature.Child(QuadEdgeBones + axis), along * quad[axis]);
        PlaceBone(armature.Child(QuadCornerBones + axis), quad - along * quad[axis]);
        armature.Child(TipBones + axis).SetLocalScale(BoneScale(axis, headLength, headWidth));
    }
}

int PositionHandleModel::OctantOf(Vec3 cameraPosition) const {
    // Any lock holds the model to the first octant, so the parts stay put as the camera moves
    // round.
    if (Locked() != None) return 0;
    const Transform& model = GetTransform();
    Vec3 side = ScreenPicking::Signs(model.InverseTransformDirection(cameraPosition - model.Position()));
    // A model mirrored along z shows its octants the other way round on that axis.
    if (model.LocalScale().z < 0.f) side.z = -side.z;
    return int(std::ranges::find(m_defaultSigns, side) - std::begin(m_defaultSigns));
}

void PositionHandleModel::ShowOctantOfCamera() {
    const Camera* camera = WindowCamera();
    // Without a camera the first octant is shown.
    const int octant = camera ? OctantOf(camera->GetTransform().Position()) : 0;
    if (octant == m_prevIndex) return;
    // A negative index means that no octant has been chosen yet.
    if (m_prevIndex >= 0) m_models[m_prevIndex]->SetActive(false);
    m_models.at(octant)->SetActive(true);
    // Must be set before the colliders are sized, since they read the signs of this octant.
    m_prevIndex = octant;
    SizeColliders();
}

void PositionHandleModel::SizeColliders() {
    if (!m_collidersObject) return;
    const Vec3 quad = m_defaultSigns[m_prevIndex] * std::abs(ShownQuadLength());
    const Vec3 pickQuad = ModelScale() > 0.f ? quad * SelectionMargin() : Vec3::Zero;
    for (int axis = 0; axis < AxisCount; ++axis) {
        // The axis box begins where the quads end, so the two do not compete. With a length of 1
        // and a quad of 0.2 at scale 1 it runs from 0.2 to 1, centred at 0.6. If the quad lies on
        // the negative side, it starts at 0.
        const float start = Math::Max(0.f, quad[axis] * ModelScale());
        const float end = Length * ModelScale();
        Vec3 shaft = Vec3::One * (2.f * ArrowRadius * SelectionMargin());
        shaft[axis] = end - start;
        m_axisColliders[axis]->SetSize(shaft);
        m_axisColliders[axis]->SetCenter(UnitVector(axis) * ((start + end) * 0.5f));

        // Dropping the axis's own part leaves the quad across it: (0.2, 0.2, -0.2) for X gives (0,
        // 0.2, -0.2), a box 0.2 by 0.2 centred at (0, 0.1, -0.1). The size needs Abs because the
        // signs may be negative.
        const Vec3 diagonal = pickQuad - UnitVector(axis) * pickQuad[axis];
        m_planeColliders[axis]->SetSize(Abs(diagonal) + UnitVector(axis) * (2.f * Radius));
        m_planeColliders[axis]->SetCenter(diagonal * 0.5f);
    }
    m_snappingCollider->SetRadius(std::abs(pickQuad.x));
}

void PositionHandleModel::SetIsVertexSnapping(bool snapping) {
    if (snapping == m_isVertexSnapping) return;
    m_isVertexSnapping = snapping;
    ShowState();
}

void PositionHandleModel::SetLock(std::shared_ptr<Vircom::LockObject> lock) {
    BaseHandleModel::SetLock(std::move(lock));
    ShowState();
}

void PositionHandleModel::Select(RuntimeHandleAxis axis) {
    BaseHandleModel::Select(axis);
    ShowState();
}

void PositionHandleModel::ShowState() {
    // A lock or selection can arrive before there are materials to paint.
    if (!IsCreated()) return;
    OnVertexSnappingModeChanged();
    // The default colours repaint every slot, which also clears the last selection, so the
    // selection must come after them.
    SetDefaultColors();
    SetSelectionColors();
    for (int axis = 0; m_collidersObject && axis < AxisCount; ++axis) {
        m_axisColliders[axis]->SetEnabled(!HasAny(Locked(), AxisAt(axis)));
        // One locked axis disables both planes that contain it: with Y locked only XZ can still be
        // picked.
        m_planeColliders[axis]->SetEnabled(!HasAny(Locked(), PlaneAcross(axis)));
    }
}

void PositionHandleModel::OnVertexSnappingModeChanged() {
    m_normalModeArrows->SetActive(!m_isVertexSnapping);
    m_vertexSnappingModeArrows->SetActive(m_isVertexSnapping && Locked() != XYZ);
    ShowOctantOfCamera();
}

void PositionHandleModel::SetDefaultColors() const {
    const std::shared_ptr<HaftelColors> colors = Colors();
    for (int axis = 0; axis < AxisCount; ++axis) {
        const AxisSlots& slots = m_matIndices[axis];
        const bool planeLocked = HasAny(Locked(), PlaneAcross(axis));
        for (int slot : {slots.Shaft, slots.Arrow})
            Paint(*m_materials.at(slot), colors->AxisColor(axis), HasAny(Locked(), AxisAt(axis)));
        Paint(*m_materials.at(slots.Outline), colors->AxisColor(axis), planeLocked);
        const Color fill = (planeLocked ? colors->DisabledColor : colors->AxisColor(axis)).ToColor();
        // The fill never gets more opaque than its colour: a limit of 0.5 with an alpha of 0.3
        // gives 0.3.
        m_materials.at(slots.Fill)->SetMainColor(fill.WithAlpha(Math::Min(m_quadTransparency, fill.a)));
    }
    m_ssQuadMaterial->SetMainColor(colors->AltColor.ToColor());
}

void PositionHandleModel::SetSelectionColors() const {
    const Color selection = Colors()->SelectionColor.ToColor();
    // Comes before the return below, so the snapping quad lights up whatever is locked.
    if (m_selectedAxis == Snap) m_ssQuadMaterial->SetMainColor(selection);
    // A part with even one locked axis is not highlighted at all.
    if (m_selectedAxis == XYZ || HasAny(Locked(), m_selectedAxis)) return;
    for (int axis = 0; axis < AxisCount; ++axis) {
        const AxisSlots& slots = m_matIndices[axis];
        // A selected plane lights up its two axes as well: XZ colours the X and Z arrows here and
        // the quad across Y below.
        if (HasAny(m_selectedAxis, AxisAt(axis)))
            for (int slot : {slots.Shaft, slots.Arrow}) m_materials.at(slot)->SetMainColor(selection);
        if (m_selectedAxis == PlaneAcross(axis))
            for (int slot : {slots.Outline, slots.Fill}) m_materials.at(slot)->SetMainColor(selection);
    }
}

RuntimeHandleAxis PositionHandleModel::HitTest(const Ray& ray, float& distance) {
    if (!m_collidersObject) return BaseHandleModel::HitTest(ray, distance);
    // While snapping, the axes and planes cannot be picked, only the sphere around the centre.
    if (m_isVertexSnapping) return Pick({{m_snappingCollider, Snap}}, ray, distance);
    std::vector<PickShape> shapes;
    for (RuntimeHandleAxis part : {X, Y, Z, XZ, XY, YZ}) {
        if (HasAny(Locked(), part)) continue;
        if (!IsPlane(part)) shapes.push_back({m_axisColliders[IndexOf(part)], part});
        else if (ShownQuadLength() != 0.f) shapes.push_back({m_planeColliders[IndexOf(part)], part, PlanePriority});
    }
    return Pick(shapes, ray, distance);
}

} // namespace Quorvex::Gripworks
