/*
 * Turns touches on a scene window into camera moves and selections. In each late frame
 * `OnLateFrame` updates the drag flag, recognises at most one gesture from the finger count, the
 * panel's mode and the projection, and publishes it as the viewing flag. It then lets a tap select
 * if the camera has kept still, and hands the gesture to the camera. A change of gesture goes
 * through `BeginGesture`, which stores new starting points so that the next step measures only
 * movement within that gesture. The panel only supplies the mode and a few commands; without one
 * the gestures still work in the default mode.
 */
#include "editor/scene/touch/MobileSceneInput.h"

#include "editor/core/input/IInput.h"
#include "editor/core/root/IVire.h"
#include "editor/core/windows/Pointer.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/scene/navigation/RuntimeSceneComponent.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

namespace {

// A tap may move the camera by this much and still select.
constexpr float TapTurnCosine = 0.999f;
constexpr float TapPanMetres = 0.01f;
constexpr float TapZoomShare = 1e-4f;

} // namespace

DEFINE_TYPE(MobileSceneInput) { FIELDS(RotateSensitivity, ZoomSensitivity, MoveSensitivity, m_sceneControls); }

void MobileSceneInput::OnStart() {
    RuntimeSelectionInputBase::OnStart();
    if (!IsReady()) return;
    m_defaultCameraPosition = SceneComponent().CameraPosition();
    m_defaultPivot = SceneComponent().Pivot();
    m_component->Editor()->ActiveWindowChanged.Subscribe(this, &MobileSceneInput::DropGesture);
    SetUpPanel();
}

void MobileSceneInput::SetUpPanel() {
    // An empty field is first filled with the standard template, so one `IsTemplate` test below
    // covers that template and an assigned one. A live panel is used as it is.
    if (!m_sceneControls)
        m_sceneControls = Resources::LoadTemplate<MobileSceneControls>(MobileSceneControls::TemplatePath);
    if (!m_sceneControls) return;
    if (m_sceneControls->Object().IsTemplate())
        m_sceneControls = &Instantiate(*m_sceneControls, m_component->Window()->ViewRoot());
    m_sceneControls->Focus.Subscribe(this, [this] { SceneComponent().Focus(FocusMode::Selected); });
    m_sceneControls->ModeChanged.Subscribe(this, &MobileSceneInput::OnModeChanged);
    m_sceneControls->ResetPosition.Subscribe(this, &MobileSceneInput::OnResetPosition);
    // The panel may already be in a mode before it is subscribed to, so the first mode is read and
    // not awaited.
    m_mode = m_sceneControls->CurrentMode();
}

void MobileSceneInput::OnModeChanged(Mode mode) {
    m_mode = mode;
    SceneComponent().SetIsBoxSelectionEnabled(mode == Mode::BoxSelection);
}

void MobileSceneInput::OnResetPosition() {
    SceneComponent().SetSecondaryPivot(m_defaultPivot);
    SceneComponent().SetPivot(m_defaultPivot);
    SceneComponent().SetCameraPosition(m_defaultCameraPosition);
}

void MobileSceneInput::OnBoxSelection(const BoxSelectionArgs& args) {
    if (m_sceneControls) m_sceneControls->Cancel();
    RuntimeSelectionInputBase::OnBoxSelection(args);
}

void MobileSceneInput::BeginSelectAction() {
    if (IsPointerOverWindow() && EditorInput().GetPointerDown(0) && !IsOnControl())
        RuntimeSelectionInputBase::BeginSelectAction();
}

void MobileSceneInput::SelectGO() {
    if (IsFreeToSelect()) OnSelectGO();
}

ITouchInput& MobileSceneInput::Touches() const { return m_component->Editor()->TouchInput(); }
Vec2 MobileSceneInput::PointerPoint() const { return m_component->Window()->Pointer().ScreenPoint(); }
// The count must match exactly: a third finger stops every gesture, while going from two fingers
// to one turns a zoom into a one-finger gesture without a new drag.
bool MobileSceneInput::IsDraggedBy(int fingers) const {
    return IsPointerOverWindow() && m_isDragging && Touches().TouchCount() == fingers;
}

// The first touch must have begun in this very frame, so a finger that lands on a button and
// slides onto the scene never starts a drag.
bool MobileSceneInput::BeginDrag() const {
    return IsPointerOverWindow() && Touches().TouchCount() > 0 && Touches().GetTouch(0).Phase == TouchPhase::Began &&
           !IsOnControl();
}

// The panel lies on the window, so the window counts a finger on one of its buttons as a finger on the scene.
bool MobileSceneInput::IsOnControl() const {
    const EventSystem* events = EventSystem::Current();
    if (!events || Touches().TouchCount() == 0) return false;
    const std::vector<RaycastResult> hits = events->RaycastAll(Touches().GetTouch(0).Position);
    // Only the frontmost hit counts, and its parents are searched so that a label inside a button
    // counts as the button.
    return !hits.empty() && hits.front().Object && hits.front().Object->GetComponentInParent<Selectable>();
}
bool MobileSceneInput::EndDrag() const { return Touches().TouchCount() == 0 || Touches().GetTouch(0).IsOver(); }
bool MobileSceneInput::ZoomAction() const { return IsDraggedBy(2); }

// In an orthographic view one finger pans in whatever mode, as the other one-finger gestures
// refuse that view. Box selection needs the finger for itself.
bool MobileSceneInput::PanAction() const {
    return IsDraggedBy(1) && (m_mode == Mode::Pan || m_component->IsOrthographic()) &&
           !m_component->IsBoxSelectionEnabled();
}

bool MobileSceneInput::RotateAction() const {
    return IsDraggedBy(1) && m_mode == Mode::View && !m_component->IsOrthographic();
}
bool MobileSceneInput::OrbitAction() const {
    return IsDraggedBy(1) && m_mode == Mode::Orbit && !m_component->IsOrthographic();
}
bool MobileSceneInput::MoveAction() const {
    return IsDraggedBy(1) && Touches().GetTouch(0).TapCount == 2 && !m_component->IsOrthographic();
}
Vec2 MobileSceneInput::RotateAxes() const { return PointerPoint() - m_prevScreenPoint; }

// Reading also stores the new separation, so a second call in the same frame gives 0. Fingers
// going from 200 to 230 pixels apart give 30, which the default sensitivity turns into 0.15. Two
// touches must be present.
float MobileSceneInput::ZoomAxis() {
    const Vec2 between = Touches().GetTouch(0).Position - Touches().GetTouch(1).Position;
    return between.Length() - std::exchange(m_betweenTouches, between).Length();
}

// Clears the viewing flag only if a gesture was running here, so an idle input leaves alone a flag
// that it did not set.
void MobileSceneInput::DropGesture() {
    if (std::exchange(m_gesture, Gesture::None) != Gesture::None && IsReady()) Tools().SetIsViewing(false);
}

MobileSceneInput::Gesture MobileSceneInput::RecogniseGesture() const {
    if (ZoomAction()) return Gesture::Zoom;
    if (PanAction()) return Gesture::Pan;
    if (RotateAction()) return Gesture::Rotate;
    return OrbitAction() ? Gesture::Orbit : Gesture::None;
}

void MobileSceneInput::OnLateFrame() {
    if (!IsReady()) return;
    if (m_sceneControls) m_sceneControls->SetIsOrthographicMode(m_component->IsOrthographic());
    // With the drag flag cleared, a finger still held when the tool lets go does not resume
    // navigating; it takes a new touch.
    if (!m_component->IsWindowActive() || Tools().ActiveTool()) {
        m_isDragging = false;
        return DropGesture();
    }
    m_isDragging = m_isDragging ? !EndDrag() : BeginDrag();
    // `BeginGesture` must come before `SetIsViewing`: it reads the old flag to tell a fresh
    // viewing from a switch between gestures.
    if (const Gesture gesture = RecogniseGesture(); std::exchange(m_gesture, gesture) != gesture) BeginGesture();
    Tools().SetIsViewing(m_gesture != Gesture::None);

    // Once set, this stays set even if the camera returns to its start, until a new viewing
    // begins.
    m_cameraTransformChanged = m_cameraTransformChanged || HasCameraMoved();
    BeginSelectAction();
    if (SelectAction() && !m_cameraTransformChanged) SelectGO();
    Navigate();
    // Must follow `Navigate`, which turns by the difference from the previous frame's point.
    m_prevScreenPoint = PointerPoint();
}

void MobileSceneInput::BeginGesture() {
    if (m_gesture == Gesture::None) return;
    // Switching from orbit to zoom keeps the first starting view, so movement before the switch
    // still prevents a selection.
    if (!Tools().IsViewing()) {
        m_prevPivot = m_component->Pivot();
        m_prevCameraPosition = m_component->CameraPosition();
        m_cameraTransformChanged = false;
    }
    m_prevScreenPoint = PointerPoint();
    // Called only to store the present separation; the result would compare it with an earlier
    // pinch.
    if (m_gesture == Gesture::Zoom) ZoomAxis();
    if (m_gesture == Gesture::Pan) SceneComponent().BeginPan(PointerPoint());
}

// Compares the vector from camera to pivot: its length shows a zoom, its direction a turn. At 10 m
// the limits are 1 mm and about 2.6 degrees. Shifting both points alike leaves the vector
// unchanged, so a pan is also judged by the camera's position.
bool MobileSceneInput::HasCameraMoved() const {
    const Vec3 before = m_prevPivot - m_prevCameraPosition, now = m_component->Pivot() - m_component->CameraPosition();
    if (std::abs(now.Length() - before.Length()) > TapZoomShare * before.Length()) return true;
    if (Dot(before.Normalized(), now.Normalized()) < TapTurnCosine) return true;
    return m_gesture == Gesture::Pan && Distance(m_prevCameraPosition, m_component->CameraPosition()) > TapPanMetres;
}

// Pan and Rotate return at once; the other cases, None included, go on to the plain `FreeMove` at
// the end. At the default sensitivity a drag of 40 pixels turns by 10 degrees.
void MobileSceneInput::Navigate() {
    RuntimeSceneComponent& scene = SceneComponent();
    const Vec2 turn = RotateAxes() * RotateSensitivity;
    switch (m_gesture) {
    case Gesture::Pan: return scene.Pan(PointerPoint());
    case Gesture::Rotate: return scene.FreeMove(turn, {0.f, MoveAction() ? MoveSensitivity : 0.f, 0.f});
    case Gesture::Orbit: scene.Orbit(turn.x, turn.y, 0.f); break;
    case Gesture::Zoom:
        if (m_mode == Mode::Orbit) scene.Orbit(0.f, 0.f, ZoomAxis() * ZoomSensitivity);
        else ZoomTowardsPointer(ZoomAxis() * ZoomSensitivity);
        break;
    case Gesture::None: break;
    }
    scene.FreeMove();
}

} // namespace Quorvex::Gripworks
