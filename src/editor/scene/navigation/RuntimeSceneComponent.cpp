/*
 * Sets up a scene window's camera control and keeps camera, pivots, orientation gizmo and grid in
 * agreement. `m_targetPosition`, `m_targetRotation` and `m_orbitDistance` are shared with the
 * camera moves; code that places the camera by other means must refresh them, as `AdoptCameraPose`
 * does, or the next smoothing step would undo the placement. While the gizmo turns the camera,
 * `m_lockInput` holds off input, and the event at the end of the turn reads the new pose back.
 */
#include "editor/scene/navigation/RuntimeSceneComponent.h"

#include "editor/core/animation/Run.h"
#include "editor/core/geometry/TransformUtility.h"
#include "editor/core/root/IVire.h"
#include "editor/core/tools/CursorHelper.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/scene/bindings/RuntimeSceneInput.h"
#include "editor/scene/gizmo/SceneGizmo.h"
#include "editor/scene/grid/SceneGrid.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

namespace {

constexpr float GridFadeIn = 5.f, GridFadeOut = 25.f; ///< Alpha per second.
constexpr float GridCloseness = 0.1f;                 ///< Metres.

/// In the six views along an axis, the grid faces the camera.
Quat GridRotationFor(Vec3 forward) {
    // Looking along x, the plane is stood up by a quarter turn about z; looking along z, by one
    // about x. Seen along y it already faces the camera, so it stays flat, as it does in slanted
    // views.
    if (Math::Approximately(std::abs(forward.x), 1.f)) return Quat::Euler(0.f, 0.f, 90.f);
    return Math::Approximately(std::abs(forward.z), 1.f) ? Quat::Euler(90.f, 0.f, 0.f) : Quat::Identity;
}

} // namespace

DEFINE_TYPE(RuntimeSceneComponent) {
    FIELDS(ViewTexture, MoveTexture, FreeMoveTexture, m_sceneGizmoTransform, m_isSceneGizmoEnabled, m_sceneGizmo);
    FIELDS(CanPan, CanZoom, CanRotate, CanFreeMove, ChangeOrthographicSizeOnly, ConstantZoomSpeed, RotationInvertX,
           RotationInvertY, BoundingSphereRadius, MinOrthoSize, MaxOrthoSize, ZoomSensitivity, MoveSensitivity,
           RotationSensitivity, FreeMovementSmoothSpeed, FreeRotationSmoothSpeed);
}

void RuntimeSceneComponent::AwakeOverride() {
    RuntimeSelectionComponent::AwakeOverride();
    Window()->IOCContainer().RegisterFallback<IRuntimeSceneComponent>(this);
    if (!Run::Instance()) Object().CreateChild("Run").AddComponent<Run>();
    if (!ViewTexture) ViewTexture = Resources::Load<Texture2D>("Haftel_Eye");
    if (!MoveTexture) MoveTexture = Resources::Load<Texture2D>("Haftel_Hand");
    if (!FreeMoveTexture) FreeMoveTexture = Resources::Load<Texture2D>("Haftel_FreeMove");
    WireGizmo();
    // Passes in the present position and pivot, for the sake of the targets and the orbit distance
    // that are set along with them.
    SetCameraPositionAndPivot(CameraPosition(), Pivot());
}

void RuntimeSceneComponent::WireGizmo() {
    if (!m_sceneGizmo) m_sceneGizmo = GetComponentInChildren<Gripworks::SceneGizmo>(Inactive::Include);
    if (!m_sceneGizmo) return;
    if (!m_sceneGizmo->Window()) m_sceneGizmo->SetWindow(Window());
    m_sceneGizmo->OrientationChanging.Subscribe(this, &RuntimeSceneComponent::OnSceneGizmoOrientationChanging);
    m_sceneGizmo->OrientationChanged.Subscribe(this, &RuntimeSceneComponent::OnSceneGizmoOrientationChanged);
    m_sceneGizmo->ProjectionChanged.Subscribe(this, &RuntimeSceneComponent::OnSceneGizmoProjectionChanged);
    m_sceneGizmo->Pivot = m_pivot;
    if (!m_isSceneGizmoEnabled) m_sceneGizmo->Object().SetActive(false);
}

void RuntimeSceneComponent::OnStart() {
    if (!GetComponent<RuntimeSelectionInputBase>()) Object().AddComponent<RuntimeSceneInput>();
    RuntimeSelectionComponent::OnStart();
}

void RuntimeSceneComponent::OnDestroyOverride() {
    RuntimeSelectionComponent::OnDestroyOverride();
    if (Window()) Window()->IOCContainer().UnregisterFallback<IRuntimeSceneComponent>(this);
    if (Editor()) Editor()->CursorHelper().ResetCursor(this);
}

Transform& RuntimeSceneComponent::Eye() const { return WindowCamera().GetTransform(); }

// With a field of view of 60 degrees this is 0.5: a size of 2 fits at a distance of 4, and a
// distance of 10 matches an orthographic size of 5.
float RuntimeSceneComponent::HalfFovSine() const {
    return std::sin(WindowCamera().FieldOfView * 0.5f * Math::DegToRad);
}

Vec3 RuntimeSceneComponent::CenterPoint(std::span<const Vec3> vectors) {
    return TransformUtility::CenterPoint(vectors);
}

void RuntimeSceneComponent::SetIsSceneGizmoEnabled(bool enabled) {
    // Remembered even without a gizmo; `WireGizmo` reads it when it finds one.
    m_isSceneGizmoEnabled = enabled;
    if (m_sceneGizmo) m_sceneGizmo->Object().SetActive(enabled);
}

void RuntimeSceneComponent::AdoptCameraPose() {
    m_targetPosition = Eye().Position();
    m_targetRotation = Eye().Rotation();
    RecalculateOrbitDistance(m_targetPosition);
}

void RuntimeSceneComponent::SetPivot(Vec3 pivot) {
    RuntimeSelectionComponent::SetPivot(pivot);
    // Or the next idle step would turn the camera back.
    m_targetRotation = Eye().Rotation();
    RecalculateOrbitDistance(m_targetPosition);
}

void RuntimeSceneComponent::SetCameraPosition(Vec3 position) {
    // Comes first because it renews `m_orbitDistance`, from which the size follows.
    SetCameraPositionAndPivot(position, Pivot());
    if (IsOrthographic()) SetOrthographicSize(Math::Clamp(m_orbitDistance * HalfFovSine(), MinOrthoSize, MaxOrthoSize));
}

void RuntimeSceneComponent::SetCameraPositionAndPivot(Vec3 position, Vec3 pivot) {
    RuntimeSelectionComponent::SetCameraPositionAndPivot(position, pivot);
    AdoptCameraPose();
}

void RuntimeSceneComponent::SetIsOrthographic(bool orthographic) {
    // Once the gizmo is created the switch goes through it, and only if it has the other
    // projection.
    if (!m_sceneGizmo || !m_sceneGizmo->IsCreated()) RuntimeSelectionComponent::SetIsOrthographic(orthographic);
    else if (m_sceneGizmo->IsOrthographic() != orthographic) m_sceneGizmo->SetIsOrthographic(orthographic);
}

// The first match wins: flying, then panning, then orbiting. A mode that is not allowed falls
// through to the next.
void RuntimeSceneComponent::UpdateCursorState(bool isPointerOverEditorArea, bool pan, bool rotate, bool freeMove) {
    CursorHelper& cursor = Editor()->CursorHelper();
    if (!isPointerOverEditorArea) cursor.ResetCursor(this);
    else if (freeMove && CanFreeMove) cursor.SetCursor(this, FreeMoveTexture);
    else if (pan && CanPan)
        cursor.SetCursor(this, rotate && Editor()->Tools().Current() == RuntimeTool::View ? ViewTexture : MoveTexture);
    else if (rotate && CanRotate) cursor.SetCursor(this, ViewTexture);
    else cursor.ResetCursor(this);
}

void RuntimeSceneComponent::OnFrame() {
    if (!Window() || !Window()->Camera()) return;
    FollowFocusedObject();
    if (m_grid) FadeGrid();
}

void RuntimeSceneComponent::FollowFocusedObject() {
    const RuntimeTools& tools = Editor()->Tools();
    if (!tools.AutoFocus() || tools.ActiveTool() || !m_autoFocusTransform || m_lockInput) return;
    // A running focus animation sets absolute camera positions and would overwrite the shift.
    if (Nearly(m_autoFocusTransform->Position(), Pivot()) || (m_focusAnimation && m_focusAnimation->InProgress()))
        return;
    // Focus on a group leaves the pivot at the group's centre and the secondary pivot at the
    // active object, so the object's own travel is measured from the latter. If it goes from x = 2
    // to x = 3, camera and pivots all shift by 1 and the framing stays.
    const Vec3 delta = m_autoFocusTransform->Position() - SecondaryPivot();
    for (Transform* follower : {&Eye(), m_pivot.Get(), m_secondaryPivot.Get()})
        follower->SetPosition(follower->Position() + delta);
    // Or the next idle step would pull the camera back.
    m_targetPosition += delta;
}

bool RuntimeSceneComponent::IsGridCloseToCamera() const {
    return std::abs(Eye().Position().y - m_grid->GetTransform().Position().y) < GridCloseness;
}

void RuntimeSceneComponent::FadeGrid() {
    // Out within 0.04 s, in over 0.2 s; `SetAlpha` keeps the sum between 0 and 1.
    float rate = IsGridCloseToCamera() ? -GridFadeOut : GridFadeIn;
    if (IsOrthographic()) {
        m_grid->GetTransform().SetRotation(GridRotationFor(Eye().Forward()));
        const bool resting = Nearly(Eye().Position(), m_prevCamPosition) && Nearly(Eye().Rotation(), m_prevCamRotation);
        // An orthographic view has no fading out here: a moving camera leaves the alpha as it is.
        rate = resting && !m_lockInput ? GridFadeIn : 0.f;
        m_prevCamPosition = Eye().Position();
        m_prevCamRotation = Eye().Rotation();
    }
    m_grid->SetAlpha(m_grid->Alpha() + rate * Time::UnscaledDelta());
}

void RuntimeSceneComponent::OnSceneGizmoOrientationChanging() {
    m_lockInput = true;
    // `FadeGrid` holds it at zero while the input is locked, so the grid is not seen tipping over
    // during the turn.
    if (m_grid && IsOrthographic()) m_grid->SetAlpha(0.f);
}

void RuntimeSceneComponent::OnSceneGizmoOrientationChanged() {
    m_lockInput = false;
    // The distance is negative after a zoom has gone through the pivot, but the new pivot has to
    // lie ahead of the camera.
    m_pivot->SetPosition(Eye().Position() + Eye().Forward() * std::abs(m_orbitDistance));
    SetSecondaryPivot(Pivot());
    AdoptCameraPose();
}

void RuntimeSceneComponent::OnSceneGizmoProjectionChanged() {
    SetOrthographicSize(Math::Max(HalfFovSine() * Distance(CameraPosition(), Pivot()), MinOrthoSize));
    if (!m_grid || IsOrthographic()) return;
    // An orthographic view may have stood the grid up. Close to its plane it then vanishes at once
    // instead of fading out.
    m_grid->GetTransform().SetRotation(Quat::Identity);
    if (IsGridCloseToCamera()) m_grid->SetAlpha(0.f);
}

} // namespace Quorvex::Gripworks
