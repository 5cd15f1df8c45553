/*
 * Moves the camera by touch in a mode that is picked with buttons. `Choose` stores the mode and
 * calls `Grab`, which sets the viewing flag and the point from which dragging is measured. Each
 * late frame then goes to at most one of `Pinch`, `Grab` and `Drag`, with the second finger taking
 * precedence.
 */
#include "editor/scene/touch/RuntimeSceneMobileInput.h"

#include "editor/core/input/IInput.h"
#include "editor/scene/navigation/RuntimeSceneComponent.h"
#include "editor/scene/touch/OptionalButton.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Gripworks {

using namespace OptionalButton;

namespace {

// At a sensitivity of 1, opening a pinch by 50 pixels zooms by 0.5, and dragging 50 pixels turns
// by 5 degrees.
constexpr float PixelsPerZoom = 100.f, PixelsPerDegree = 10.f;

} // namespace

DEFINE_TYPE(RuntimeSceneMobileInput) {
    FIELDS(m_rotateButton, m_panButton, m_cancelButton, m_focusButton, m_zoomSensitivity, m_rotateSensitivity);
}

void RuntimeSceneMobileInput::OnStart() {
    RuntimeSelectionInputBase::OnStart();
    OnClick(m_rotateButton, this, [this] { Choose(Navigation::Rotate); });
    OnClick(m_panButton, this, [this] { Choose(Navigation::Pan); });
    OnClick(m_cancelButton, this, [this] { Choose(Navigation::None); });
    OnClick(m_focusButton, this, [this] { SceneComponent().Focus(FocusMode::Selected); });
    UpdateVisualState();
}

Vec2 RuntimeSceneMobileInput::PointerXY(int pointer) const { return EditorInput().GetPointerXY(pointer).XY(); }

void RuntimeSceneMobileInput::Choose(Navigation navigation) {
    m_navigation = navigation;
    Grab();
    UpdateVisualState();
}

void RuntimeSceneMobileInput::Grab() {
    Tools().SetIsViewing(m_navigation != Navigation::None);
    m_prevPointerXY = PointerXY(0);
    if (m_navigation == Navigation::Pan) SceneComponent().BeginPan(m_prevPointerXY);
}

void RuntimeSceneMobileInput::OnLateFrame() {
    RuntimeSelectionInputBase::OnLateFrame();
    if (!IsReady()) return;
    const Vircom::IInput& input = EditorInput();
    // A pinch leaves the first finger's stored point behind, so the frame in which the second
    // finger lifts grabs anew; otherwise the next drag would jump by all that was moved meanwhile.
    // That `Grab` also clears the viewing flag set by the pinch if no mode is chosen.
    if (input.GetPointer(1)) Pinch();
    else if (input.GetPointerUp(1) || (m_navigation != Navigation::None && input.GetPointerDown(0))) Grab();
    else if (input.GetPointer(0)) Drag();
}

void RuntimeSceneMobileInput::Pinch() {
    const float distance = Distance(PointerXY(0), PointerXY(1));
    const float opened = distance - std::exchange(m_prevDistanceBetweenPointers, distance);
    // In a pinch's first frame `opened` is measured against an older pinch, so it is dropped.
    if (EditorInput().GetPointerDown(1)) Tools().SetIsViewing(true);
    else SceneComponent().Orbit(0.f, 0.f, m_zoomSensitivity * opened / PixelsPerZoom);
}

void RuntimeSceneMobileInput::Drag() {
    const Vec2 pointer = PointerXY(0);
    const Vec2 turn = (pointer - std::exchange(m_prevPointerXY, pointer)) * m_rotateSensitivity / PixelsPerDegree;
    if (m_navigation == Navigation::Rotate) SceneComponent().Orbit(turn.x, turn.y, 0.f);
    if (m_navigation == Navigation::Pan) SceneComponent().Pan(pointer);
}

void RuntimeSceneMobileInput::UpdateVisualState() {
    const bool navigating = m_navigation != Navigation::None;
    Show(m_cancelButton, navigating);
    Show(m_rotateButton, !navigating);
    Show(m_panButton, !navigating);
}

} // namespace Quorvex::Gripworks
