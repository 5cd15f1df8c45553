/*
 * Turns pointer, wheel and keys into camera navigation, and into selection when no navigation is
 * on. Each late frame, ReadRequests first brings the rotate, pan and free-move states up to date,
 * then exactly one of Fly, Orbit, Pan and Idle runs, in that priority. The three states also drive
 * the cursor and the viewing flag in the shared tools, which holds back clicks and tool keys
 * elsewhere. When the active window changes, all of them are reset, because the late frame does
 * nothing in an inactive window.
 */
#include "editor/scene/bindings/RuntimeSceneInput.h"

#include "editor/core/input/IInput.h"
#include "editor/core/root/IVire.h"
#include "editor/scene/navigation/RuntimeSceneComponent.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Terrain.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

namespace {

constexpr float ReferenceFrameRate = 50.f;
constexpr float FlightSpeed = 0.25f, PointerFlightSpeed = 0.025f, ClimbShare = 0.5f;

} // namespace

DEFINE_TYPE(RuntimeSceneInput) {
    FIELDS(FocusKey, FocusActiveKey, SnapToGridKey, SnapToGridKey2, RotateKey, RotateKey2, RotateKey3, FreeMoveZoomKey,
           FreeMoveZoomKey2, FreeMoveZoomKey3, MoveDownKey, MoveUpKey, PanButton);
    FIELDS(RotateXSensitivity, RotateYSensitivity, MoveZSensitivity, FreeMoveSensitivity, FreeZoomSensitivity,
           FreeRotateSensitivity, SwapLRMB, BeginRotateImmediately, BeginFreeMoveImmediately);
}

// With the buttons swapped, the right button orbits and needs no key, while the left one with a
// rotate key flies.
bool RuntimeSceneInput::AllowRotateAction() const { return EditorInput().GetPointer(SwapLRMB ? 1 : 0); }

bool RuntimeSceneInput::RotateAction() const {
    return EditorInput().GetKey(RotateKey) || EditorInput().GetKey(RotateKey2) || EditorInput().GetKey(RotateKey3);
}

bool RuntimeSceneInput::FreeMoveZoomAction() const {
    return EditorInput().GetKey(FreeMoveZoomKey) || EditorInput().GetKey(FreeMoveZoomKey2) ||
           EditorInput().GetKey(FreeMoveZoomKey3);
}

// Under the View tool the orbit button pans too, unless another tool holds the pointer.
bool RuntimeSceneInput::PanAction() const {
    return EditorInput().GetPointer(PanButton) ||
           (AllowRotateAction() && Tools().Current() == RuntimeTool::View && !Tools().ActiveTool());
}

bool RuntimeSceneInput::FreeMoveAction() const {
    return SwapLRMB ? EditorInput().GetPointer(0) && RotateAction() : EditorInput().GetPointer(1);
}
bool RuntimeSceneInput::FocusAction() const { return EditorInput().GetKeyDown(FocusKey); }
bool RuntimeSceneInput::FocusActiveAction() const { return EditorInput().GetKey(FocusActiveKey); }
bool RuntimeSceneInput::SnapToGridAction() const {
    return EditorInput().GetKeyDown(SnapToGridKey) && EditorInput().GetKey(SnapToGridKey2);
}
Vec2 RuntimeSceneInput::RotateAxes() const {
    return {EditorInput().GetAxis(InputAxis::X), EditorInput().GetAxis(InputAxis::Y)};
}
// Scales input per frame into input per time: a frame of 0.02 s gives 1, one of 0.01 s gives 0.5.
// The cap at MaxDelta keeps a long stall from making the camera jump.
float RuntimeSceneInput::DeltaTime() const {
    return Math::Min(Time::UnscaledDelta(), Time::MaxDelta) * ReferenceFrameRate;
}
float RuntimeSceneInput::ZoomAxis() const { return EditorInput().GetAxis(InputAxis::Z) * DeltaTime(); }

Vec3 RuntimeSceneInput::MoveAxes() const {
    const IInput& input = EditorInput();
    // The up key wins when both are held.
    const float climb = input.GetKey(MoveUpKey) ? ClimbShare : input.GetKey(MoveDownKey) ? -ClimbShare : 0.f;
    return Vec3(input.GetAxis(InputAxis::HorizontalRaw), input.GetAxis(InputAxis::VerticalRaw), climb) * DeltaTime();
}

// While a free-move zoom key is held, the free-move cursor is not asked for, even though the
// flight goes on.
void RuntimeSceneInput::UpdateCursorState(bool isPointerOverEditorArea, bool pan, bool rotate, bool freeMove) {
    SceneComponent().UpdateCursorState(isPointerOverEditorArea, pan, rotate, freeMove && !FreeMoveZoomAction());
}

void RuntimeSceneInput::OnStart() {
    // The base sets m_component, which IsReady and the lines below depend on.
    RuntimeSelectionInput::OnStart();
    if (!IsReady()) return;
    m_isActive = m_component->IsWindowActive();
    m_component->Editor()->ActiveWindowChanged.Subscribe(this, &RuntimeSceneInput::Editor_ActiveWindowChanged);
}

void RuntimeSceneInput::Editor_ActiveWindowChanged() {
    // The exchange stores the new state and yields the old one, so only a window that was active
    // until now goes on to the reset.
    if (!m_component || !m_component->Editor() || !std::exchange(m_isActive, m_component->IsWindowActive())) return;
    UpdateCursorState(false, false, false, false);
    // The flag is shared by all windows, so it is cleared only if this one had a navigation
    // running.
    if (m_rotate.On || m_pan.On || m_freeMove.On) Tools().SetIsViewing(false);
    m_rotate = m_pan = m_freeMove = {};
}

void RuntimeSceneInput::Navigation::Update(bool requested, bool overWindow) {
    // The right side reads On before the exchange overwrites it. A key held outside the window
    // therefore starts nothing until the pointer comes over it, and once on, the navigation ends
    // only with the request.
    const bool wasOn = std::exchange(On, requested && (On || overWindow));
    Began = On && !wasOn;
    Ended = wasOn && !On;
    // Forgets the movement as soon as the navigation is off, so the next one reports its first
    // move again.
    HasMoved &= On;
}

// Does not call the base version: Idle does the selecting, so that a click during navigation
// selects nothing.
void RuntimeSceneInput::OnLateFrame() {
    if (!IsReady() || !m_component->IsWindowActive()) return;
    ReadRequests();
    if (m_freeMove.On) Fly();
    else if (m_rotate.On) Orbit();
    else if (m_pan.On) Pan();
    else Idle();
}

void RuntimeSceneInput::ReadRequests() {
    const RuntimeSceneComponent& scene = SceneComponent();
    const bool over = IsPointerOverWindow();
    const bool pan = PanAction() && scene.CanPan;
    // A rotate key counts without a button; Orbit then zooms towards the pointer instead of
    // turning.
    const bool rotate = (RotateAction() || (SwapLRMB && AllowRotateAction())) && scene.CanRotate;
    // Alt with the middle button pans under the Move tool. Under the View tool Alt with the left
    // button asks for both, and both states go on; the orbit then runs because OnLateFrame tests
    // it first.
    m_rotate.Update(rotate && (!pan || Tools().Current() == RuntimeTool::View), over);
    m_pan.Update(pan, over);
    m_freeMove.Update(FreeMoveAction() && scene.CanFreeMove, over);
    Tools().SetIsViewing(m_rotate.On || m_pan.On || m_freeMove.On);

    const bool began =
        m_pan.Began || (m_rotate.Began && BeginRotateImmediately) || (m_freeMove.Began && BeginFreeMoveImmediately);
    // The cursor is set only on a change. A navigation that does not begin immediately is left out
    // here and gets its cursor from NoteMovement.
    if (began || m_pan.Ended || m_rotate.Ended || m_freeMove.Ended)
        UpdateCursorState(over, m_pan.On, m_rotate.On && BeginRotateImmediately,
                          m_freeMove.On && BeginFreeMoveImmediately);
}

// Updates the cursor at the first real movement of a navigation. The exchange runs only when
// something moved, so still frames do not use up that one chance.
void RuntimeSceneInput::NoteMovement(Navigation& navigation, bool moved) {
    if (moved && !std::exchange(navigation.HasMoved, true))
        UpdateCursorState(IsPointerOverWindow(), m_pan.On, m_rotate.On, m_freeMove.On);
}

void RuntimeSceneInput::Fly() {
    const bool byPointer = FreeMoveZoomAction();
    // In pointer flight the pointer drives only the forward motion, so turning and sideways
    // movement are held at zero.
    const Vec2 turn = byPointer ? Vec2::Zero : RotateAxes() * FreeRotateSensitivity;
    // With default sensitivity, a full horizontal axis at 50 frames a second moves 0.25 in a
    // frame; at 100 frames a second it moves 0.125, which adds up to the same speed.
    const Vec3 move = byPointer ? Vec3::Zero : MoveAxes() * FreeMoveSensitivity * FlightSpeed;
    const float forward =
        (byPointer ? RotateAxes().x * PointerFlightSpeed : ZoomAxis() * FlightSpeed) * FreeZoomSensitivity;
    SceneComponent().FreeMove(turn, move, forward);
    NoteMovement(m_freeMove, !Nearly(turn, Vec2::Zero) || !Nearly(move, Vec3::Zero) || forward != 0.f);
}

void RuntimeSceneInput::Orbit() {
    const Vec2 turn = RotateAxes();
    const float zoom = ZoomAxis() * MoveZSensitivity;
    if (AllowRotateAction()) {
        SceneComponent().Orbit(turn.x * RotateXSensitivity, turn.y * RotateYSensitivity, zoom);
        NoteMovement(m_rotate, zoom != 0.f || !Nearly(turn, Vec2::Zero));
    } else {
        // With the rotate key alone, only the wheel acts, along the pointer's ray.
        ZoomTowardsPointer(zoom);
    }
    SceneComponent().FreeMove();
}

void RuntimeSceneInput::Pan() {
    const Vec2 pointer = EditorInput().GetPointerXY(0).XY();
    // A pan that an orbit or a flight had overruled grabs anew.
    if (m_pan.Began || m_rotate.Ended || m_freeMove.Ended) SceneComponent().BeginPan(pointer);
    // Gets the pointer's position, not its step, so BeginPan must have set the grabbed point
    // first.
    SceneComponent().Pan(pointer);
}

void RuntimeSceneInput::Idle() {
    RuntimeSceneComponent& scene = SceneComponent();
    scene.FreeMove();
    // Wheel, clicks and shortcuts below count only with the pointer over this window.
    if (!IsPointerOverWindow()) return;
    // The identity rotation zooms along the view's own forward direction, in contrast to
    // ZoomTowardsPointer.
    scene.Zoom(ZoomAxis() * MoveZSensitivity, Quat::Identity);
    // Noted before SelectAction, so a press and release within one frame still select.
    BeginSelectAction();
    if (SelectAction()) SelectGO();
    if (SnapToGridAction()) scene.SnapToGrid();
    if (FocusAction()) {
        const Transform* active = scene.Selection().activeTransform();
        // Focusing on everything needs no selection. Otherwise there must be an active object, and
        // a terrain is passed over.
        if (FocusActiveAction()) scene.Focus(FocusMode::AllActive);
        else if (active && !active->GetComponent<Terrain>()) scene.Focus(FocusMode::Selected);
    }
    if (SelectAllAction()) SelectAll();
}

} // namespace Quorvex::Gripworks
