/*
 * Finds the gizmo part under the pointer and acts on it. TrackPointer, called at the end of
 * SceneGizmo's OnFrame, places hit boxes around the drawn arms, casts a ray through them and
 * stores the part as the selected axis. A pointer release reaches Click through SceneGizmoInput,
 * which toggles the projection or starts an animated turn about the pivot. While a part is
 * selected the gizmo is the active tool, which keeps BoxSelectionInput from beginning a box there.
 */
#include "editor/core/animation/Run.h"
#include "editor/core/input/IInput.h"
#include "editor/core/root/IVire.h"
#include "editor/core/tools/RuntimeTools.h"
#include "editor/core/windows/Pointer.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "editor/scene/gizmo/SceneGizmo.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

namespace {

// It differs from every arm's unit vector and from zero, which means that no part is hit.
constexpr Vec3 Centre = Vec3::One;
/// What each hit box stands for.
constexpr Vec3 Parts[] = {Centre, Vec3::Up, Vec3::Down, Vec3::Right, Vec3::Left, Vec3::Forward, Vec3::Back};
// In units of the gizmo's size.
constexpr float CentreSize = 0.225f, ArmWidth = 0.15f, ArmLength = 0.3f, ArmOffset = 0.225f;
constexpr float TurnSeconds = 0.4f;

} // namespace

// The boxes are triggers on the ignored layer and start disabled, to stay out of the scene's
// physics and picking. HitTest asks each one directly.
void SceneGizmo::CreateColliders() {
    m_collidersGO = &Object().CreateChild("Colliders");
    m_collidersGO->SetLayer(Layers::IgnoreRaycast);
    for (Ref<BoxCollider>& box : m_colliders) {
        box = &m_collidersGO->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetEnabled(false);
    }
}

void SceneGizmo::UpdateColliders(bool enabled) {
    m_collidersGO->GetTransform().SetPose(GizmoPosition(), Quat::Identity);
    // The screen scale keeps the boxes in step with the drawn size.
    const float unit =
        RuntimeHandlesComponent::GetScreenScale(GizmoPosition(), *m_camera) * Appearance->SceneGizmoScale();
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        const bool isCentre = Parts[i] == Centre;
        const Vec3 along = Abs(Parts[i]);
        // With a unit of 2, the right arm's box is centred at (0.45, 0, 0) and measures (0.6, 0.3,
        // 0.3).
        m_colliders[i]->SetCenter(isCentre ? Vec3::Zero : Parts[i] * ArmOffset * unit);
        m_colliders[i]->SetSize(
            (isCentre ? Vec3::One * CentreSize : Vec3::One * ArmWidth + along * (ArmLength - ArmWidth)) * unit);
        // The dot product picks the alpha of the arm's own axis, so a fading pair cannot be hit.
        // The exact comparison works because MoveTowards ends on its target.
        m_colliders[i]->SetEnabled(enabled && (isCentre || Dot(along, m_alphas) == 1.f));
    }
}

// Anchors count from the top but screen points from the bottom, hence the flipped y. In an 800 by
// 600 view at the origin, a 96 pixel gizmo at the top right has its corner at (704, 504), so a
// pointer at (750, 550) gives (46, 46).
Vec2 SceneGizmo::PointerOnGizmo() const {
    const Rect view = WindowCamera().PixelRect();
    const Vec2 corner = view.Min() + Scale(view.Size(), {Anchor.x, 1.f - Anchor.y}) -
                        Scale(PixelSize(), {PivotPoint.x, 1.f - PivotPoint.y});
    return Window()->Pointer().ScreenPoint() - corner;
}

Vec3 SceneGizmo::HitTest() const {
    const Ray ray = m_camera->ScreenPointToRay(PointerOnGizmo());
    Vec3 part;
    float nearest = Math::Infinity;
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        const auto hit = m_colliders[i]->Raycast(ray);
        // The centre's box overlaps the inner ends of the arms, so the nearest hit decides; on a
        // tie the earlier part stays.
        if (!hit || hit->Distance >= nearest) continue;
        nearest = hit->Distance;
        part = Parts[i];
    }
    return part;
}

void SceneGizmo::TrackPointer() {
    RuntimeTools& tools = Editor()->Tools();
    if (tools.IsViewing() || (tools.ActiveTool() && tools.ActiveTool() != this)) return Highlight(Vec3::Zero);
    // A lifted finger leaves its position behind, and would keep the pointer from the next handle.
    const bool pointing = Input::MousePresent() || Editor()->TouchInput().TouchCount() > 0;
    const bool over =
        pointing && m_camera->PixelRect().Contains(PointerOnGizmo()) && IsWindowActive() && Window()->IsPointerOver();
    // Runs while the pointer is over the gizmo and once more as it leaves, to disable the boxes.
    // It must precede HitTest, which needs their current places.
    if (std::exchange(m_mouseOver, over) || over) UpdateColliders(over);
    Highlight(over ? HitTest() : Vec3::Zero);
    if (m_selectedAxis == Vec3::Zero) ReleasePointer();
    else tools.SetActiveTool(this);
}

void SceneGizmo::Highlight(Vec3 axis) {
    if (std::exchange(m_selectedAxis, axis) != axis) RefreshCommandBuffer();
}

void SceneGizmo::Click() {
    // The view looks against the arm: a click on the up arm turns it downwards, with the camera
    // above the pivot.
    if (m_selectedAxis == Centre) SetIsOrthographic(!IsOrthographic());
    else if (m_selectedAxis != Vec3::Zero) ChangeOrientation(-m_selectedAxis);
}

void SceneGizmo::ChangeOrientation(Vec3 direction) {
    // A click during a turn replaces the animation without raising the event again, so one
    // OrientationChanging pairs with one OrientationChanged.
    if (!std::exchange(m_isTurning, true)) OrientationChanging.Raise();
    if (m_rotateAnimation) m_rotateAnimation->Abort();

    const Ref<Transform> eye = &WindowCamera().GetTransform();
    const Vec3 pivot = Pivot->Position();
    const Vec3 radius = Vec3::Back * Distance(eye->Position(), pivot);
    const auto step = [=, this](Tracked*, Quat rotation, float, bool completed) {
        // The animation runs across frames, and the camera may be gone by then.
        if (!eye) return;
        // The distance to the pivot stays as it was: at 10 units, looking down puts the eye 10
        // above the pivot. A view not centred on the pivot jumps to face it at the first step.
        eye->SetPose(pivot + rotation * radius, rotation);
        if (completed && std::exchange(m_isTurning, false)) OrientationChanged.Raise();
    };
    m_rotateAnimation = std::make_shared<QuaternionAnimationInfo>(
        eye->Rotation(), Quat::LookRotation(direction, Up), TurnSeconds, AnimationEasing::EaseOutCubic, step, this);
    if (!Run::Instance()) SceneObject::Create("Run").AddComponent<Run>();
    Run::Instance()->Animation(m_rotateAnimation);
}

DEFINE_TYPE(SceneGizmoInput) {
    type.Order(-1);
    FIELDS(m_sceneGizmo);
}

void SceneGizmoInput::OnStart() {
    if (!m_sceneGizmo) m_sceneGizmo = GetComponent<SceneGizmo>();
}

void SceneGizmoInput::OnFrame() {
    if (!m_sceneGizmo || !m_sceneGizmo->Window()) return;
    if (!m_sceneGizmo->IsWindowActive() && m_sceneGizmo->Window()->IsPointerOver()) return;
    if (m_sceneGizmo->Editor()->Input().GetPointerUp(0)) m_sceneGizmo->Click();
}

} // namespace Quorvex::Gripworks
