/*
 * Keeps the ring hidden until the finger moves, then lets the base class steer while the ring
 * trails a finger that goes too far.
 */
#include "shell/input/joystick/DynamicJoystick.h"

#include "editor/handles/RuntimeTransformEditorInfo.h"
#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(DynamicJoystick) { FIELDS(moveThreshold); }

void DynamicJoystick::OnStart() {
    moveThreshold = std::abs(moveThreshold);
    Joystick::OnStart();
    ShowRing(false);
    _pointerLocation.emplace();
}

void DynamicJoystick::OnPointerDown(PointerEventData& event) {
    if (!_pointerLocation || _pointerLocation->IsPointerOverWorldButton(event.Position)) return;
    if (Quorvex::Gripworks::RuntimeTransformEditorInfo::DraggingHandle) return;
    PlaceRingAt(event.Position);
    // Set before the base call, which treats the press as a move and shows the ring only once the
    // pointer leaves this point.
    startDragPosition = event.Position;
    Joystick::OnPointerDown(event);
}

void DynamicJoystick::OnPointerUp(PointerEventData& event) {
    // A refused press, or a drag that has already ended, has nothing to release.
    if (!Dragging()) return;
    ShowRing(false);
    Joystick::OnPointerUp(event);
}

void DynamicJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
    DragRingAlong(magnitude, normalised, radius, moveThreshold);
    Joystick::HandleInput(magnitude, normalised, radius);
}
