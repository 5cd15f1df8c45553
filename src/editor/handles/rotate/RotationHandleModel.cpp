/*
 * Shapes, colours and picks the tubes of the rotate handle. OnCreate chooses the circles, keeps
 * their source meshes and materials and may build colliders; UpdateModel then reshapes copies
 * whenever OnFrame sees that a radius has changed. Objects are scaled to their major radius while
 * the meshes keep a radius of 1, so tube thickness is passed around as a share of the major
 * radius. Select and SetLock end in UpdateColors, and HitTest switches the colliders on just for
 * the test.
 */
#include "editor/handles/rotate/RotationHandleModel.h"

#include <bit>

#include "editor/handles/LockedParts.h"
#include "editor/handles/ScreenPicking.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

using enum RuntimeHandleAxis;

namespace {

// Keeps RelativeThickness from dividing by zero when a ring is shrunk to nothing.
constexpr float SmallestMajorRadius = 0.01f;
constexpr float PickThickness = 10.f; ///< How much thicker a ring is to the pointer than to the eye.
constexpr int TubeSubmesh = 0, DiscSubmesh = 1;

float RelativeThickness(float majorRadius, float minorRadius) {
    // The object's scale multiplies the thickness again. A tube of 0.0075 on a ring of 1.11 gets
    // about 0.00676 here, which the scale brings back to 0.0075.
    return minorRadius / Math::Max(majorRadius, SmallestMajorRadius);
}

/// The same point on a tube of another thickness, around the unit circle across the axis of that index.
Vec3 OnTube(Vec3 vertex, int axis, float thickness) {
    // The nearest point on the tube's centre line. For the Z axis, (1.1, 0, 0.1) has its centre at
    // (1, 0, 0), and a thickness of 0.05 moves the vertex to about (1.035, 0, 0.035).
    const Vec3 center = ProjectOnPlane(vertex, UnitVector(axis)).Normalized();
    return center + (vertex - center).Normalized() * thickness;
}

} // namespace

DEFINE_TYPE(RotationHandleModel) {
    FIELDS(m_minorRadius, m_majorRadius, m_outerRadius, m_xyz, m_innerCircle, m_outerCircle, m_innerCircleVR,
           m_outerCircleVR);
    FIELDS(m_matIndices, m_innerCircleBorderMatIndex, m_innerCircleFillMatIndex, m_useColliders, m_axisColliderMesh,
           m_ssMesh);
}

void RotationHandleModel::OnCreate() {
    BaseHandleModel::OnCreate();
    // Has to come first, since the lines below read m_inner and m_outer.
    ChooseCircles();
    // The source meshes are kept apart from the reshaped copies, so that each reshaping starts
    // from the same vertices.
    m_xyzMesh = m_xyz->SharedMesh;
    m_innerCircleMesh = m_inner->SharedMesh;
    m_outerCircleMesh = m_outer->SharedMesh;
    m_xyzMaterials = m_xyz->GetComponent<Renderer>()->OwnMaterials();
    m_innerCircleMaterials = m_inner->GetComponent<Renderer>()->OwnMaterials();
    m_outerCircleMaterial = m_outer->GetComponent<Renderer>()->OwnMaterial();
    if (m_useColliders) CreateColliders();
    UpdateColors();
}

void RotationHandleModel::ChooseCircles() {
    const bool inHeadset = Editor() && Editor()->IsVR();
    m_inner = inHeadset ? m_innerCircleVR : m_innerCircle;
    m_outer = inHeadset ? m_outerCircleVR : m_outerCircle;
    for (const Ref<MeshFilter>& circle : {m_innerCircle, m_outerCircle, m_innerCircleVR, m_outerCircleVR}) {
        // Skips empty slots, and also a circle that serves both in and out of a headset.
        if (!circle || circle == m_inner || circle == m_outer) continue;
        circle->Object().SetActive(false);
        Destroy(&circle->Object());
    }
}

void RotationHandleModel::CreateColliders() {
    m_collidersObject = &CreateCollidersObject();
    const auto create = [this](const char* name, Quat rotation = {}) {
        SceneObject& object = m_collidersObject->CreateChild(name);
        object.GetTransform().SetLocalRotation(rotation);
        return &object.AddComponent<MeshCollider>();
    };
    // The collider mesh is a ring around Z, so the other two are turned by 90 degrees to stand
    // around X and Y. The order is that of the axis indices, which HitTest relies on.
    m_axisColliders = {create("XAxis", Quat::AngleAxis(90.f, Vec3::Up)),
                       create("YAxis", Quat::AngleAxis(90.f, Vec3::Right)), create("ZAxis")};
    m_innerCollider = create("InnerAxis");
    m_outerCollider = create("OuterCollider");
}

void RotationHandleModel::OnFrame() {
    // Reshaping goes through all the vertices, so it is left out while the three radii are as they
    // were at the last update.
    if (CurrentRadii() != m_prevRadii) UpdateModel();
}

void RotationHandleModel::UpdateModel() {
    m_prevRadii = CurrentRadii();
    const float major = m_majorRadius * ModelScale(), minor = m_minorRadius * ModelScale();
    UpdateXYZ(major, minor);
    m_inner->SetOwnMesh(UpdateCircle(*m_innerCircleMesh, m_inner->GetTransform(), major, minor));
    // The outer circle has its own radius but the same tube thickness as the rings.
    m_outer->SetOwnMesh(UpdateCircle(*m_outerCircleMesh, m_outer->GetTransform(), m_outerRadius * ModelScale(), minor));
    UpdateColliders();
    BaseHandleModel::UpdateModel();
}

void RotationHandleModel::UpdateXYZ(float majorRadius, float minorRadius) const {
    m_xyz->GetTransform().SetLocalScale(Vec3::One * majorRadius);
    std::vector<Vec3> vertices = m_xyzMesh->Vertices();
    for (int axis = 0; axis < AxisCount; ++axis)
        for (int index : m_xyzMesh->Indices(axis))
            vertices[index] = OnTube(m_xyzMesh->Vertices()[index], axis, RelativeThickness(majorRadius, minorRadius));
    m_xyz->OwnMesh()->SetVertices(std::move(vertices));
}

std::shared_ptr<Mesh> RotationHandleModel::UpdateCircle(const Mesh& source, Transform& circle, float majorRadius,
                                                        float minorRadius) const {
    // The z scale takes the sign of the handle's own z scale, so both are negative together on a
    // mirrored handle.
    circle.SetLocalScale(Vec3::One.WithZ(Math::Sign(GetTransform().LocalScale().z)) * majorRadius);
    const float thickness = RelativeThickness(majorRadius, minorRadius);
    std::vector<Vec3> vertices = source.Vertices();
    for (int index : source.Indices(TubeSubmesh))
        vertices[index] = OnTube(source.Vertices()[index], IndexOf(Z), thickness);
    if (source.SubMeshCount() > DiscSubmesh)
        for (int index : source.Indices(DiscSubmesh))
            vertices[index] = source.Vertices()[index].Normalized() * (1.f - thickness);
    // The source stays as it is, because later updates and other circles are shaped from it.
    std::shared_ptr<Mesh> mesh = source.Clone();
    mesh->SetVertices(std::move(vertices));
    return mesh;
}

void RotationHandleModel::UpdateColliders() const {
    if (!m_collidersObject) return;
    // The colliders go through the same reshaping as the visible circles, with a thicker tube. At
    // the default minor radius and a selection margin of 1, the tube is 0.075 thick.
    const auto shape = [this](MeshCollider& collider, const Mesh& source, float radius) {
        collider.SetSharedMesh(UpdateCircle(source, collider.GetTransform(), radius * ModelScale(),
                                            m_minorRadius * SelectionMargin() * PickThickness));
    };
    for (MeshCollider* ring : m_axisColliders) shape(*ring, *m_axisColliderMesh, m_majorRadius);
    shape(*m_innerCollider, *m_ssMesh, m_majorRadius);
    shape(*m_outerCollider, *m_axisColliderMesh, m_outerRadius);
}

void RotationHandleModel::SetLock(std::shared_ptr<Vircom::LockObject> lock) {
    BaseHandleModel::SetLock(std::move(lock));
    UpdateColors();
}

void RotationHandleModel::Select(RuntimeHandleAxis axis) {
    BaseHandleModel::Select(axis);
    UpdateColors();
}

void RotationHandleModel::UpdateColors() const {
    // The lock or the selection may be set before OnCreate has fetched the materials; OnCreate
    // then calls this again itself.
    if (!m_outerCircleMaterial) return;
    const std::shared_ptr<HaftelColors> colors = Colors();
    const RuntimeHandleAxis locked = LockedParts::Rotation(m_lockObj.get());
    // A locked part is not lit even while it is selected.
    const RuntimeHandleAxis lit = HasAny(locked, m_selectedAxis) ? None : m_selectedAxis;
    for (int axis = 0; axis < AxisCount; ++axis)
        Paint(*m_xyzMaterials.at(m_matIndices[axis]),
              lit == AxisAt(axis) ? colors->SelectionColor : colors->AxisColor(axis), HasAny(locked, AxisAt(axis)));

    Paint(*m_outerCircleMaterial, lit == Screen ? colors->SelectionColor : colors->AltColor, HasAny(locked, Screen));
    // A lit outer ring is drawn without a depth test, so nothing in front of it hides it.
    m_outerCircleMaterial->SetInt("_ZTest", int(lit == Screen ? CompareFunction::Disabled : CompareFunction::Less));

    Paint(*m_innerCircleMaterials.at(m_innerCircleBorderMatIndex), colors->AltColor2, HasAny(locked, Free));
    // The disc is filled just while the free sphere is lit; otherwise its fill is fully
    // transparent.
    const Color fill = lit == Free ? colors->SelectionAltColor.ToColor() : Color::Clear;
    m_innerCircleMaterials.at(m_innerCircleFillMatIndex)->SetMainColor(fill);
    // The disc hides the rings' far halves, which a lone ring does not need.
    const bool loneRing = std::popcount(unsigned(locked & XYZ)) >= 2;
    // The disc goes away only if its border would be invisible as well, that is, if the free part
    // is locked and the disabled colour has no alpha.
    m_inner->Object().SetActive(!(loneRing && HasAny(locked, Free) && colors->DisabledColor.a == 0));
}

void RotationHandleModel::FaceCamera(Transform& circle) const {
    const Transform& eye = WindowCamera()->GetTransform();
    // In a headset the circle faces the eye's position; on a flat screen it lies parallel to the
    // view, wherever it stands in the picture.
    circle.SetRotation(Editor()->IsVR() ? Quat::LookRotation(circle.Position() - eye.Position()) : eye.Rotation());
}

RuntimeHandleAxis RotationHandleModel::HitTest(const Ray& ray, float& distance) {
    // Mesh colliders are costly to switch on, so a ray that passes far away skips them.
    const float reach = 2.f * Math::Max(m_majorRadius, m_outerRadius) * ModelScale() * GetTransform().LossyScale().y;
    if (!m_collidersObject || !ScreenPicking::Intersect(ray, GetTransform().Position(), reach))
        return BaseHandleModel::HitTest(ray, distance);

    // The two circle colliders are objects apart from the visible circles, so they have to be
    // turned to the camera before the test.
    FaceCamera(m_innerCollider->GetTransform());
    FaceCamera(m_outerCollider->GetTransform());
    std::vector<PickShape> shapes{{m_axisColliders[0], X},
                                  {m_axisColliders[1], Y},
                                  {m_axisColliders[2], Z},
                                  {m_innerCollider, Free},
                                  {m_outerCollider, Screen}};
    const RuntimeHandleAxis locked = LockedParts::Rotation(m_lockObj.get());
    // Locked parts are taken out beforehand, so that they cannot win over a free part behind them.
    std::erase_if(shapes, [locked](const PickShape& shape) { return HasAny(locked, shape.Part); });

    // They are solid, so they exist only for the moment of the test.
    m_collidersObject->SetActive(true);
    const RuntimeHandleAxis part = Pick(shapes, ray, distance);
    m_collidersObject->SetActive(false);
    return part;
}

} // namespace Quorvex::Gripworks
