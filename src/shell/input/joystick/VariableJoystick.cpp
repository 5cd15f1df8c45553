/*
 * Picks the stick's behaviour by its current mode on each event: a fixed ring stays visible at its
 * authored place, while the other kinds show it at the press and hide it on release, and only a
 * dynamic one drags it along.
 */
#include "shell/input/joystick/VariableJoystick.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

DEFINE_TYPE(VariableJoystick) { FIELDS(moveThreshold, joystickType); }

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    if (type == JoystickType::Fixed) background->SetAnchoredPosition(fixedPosition);
    ShowRing(type == JoystickType::Fixed);
}

void VariableJoystick::OnStart() {
    Joystick::OnStart();
    // Read before SetMode, which puts a fixed ring back at this position.
    fixedPosition = background->AnchoredPosition();
    SetMode(joystickType);
}

void VariableJoystick::OnPointerDown(PointerEventData& event) {
    if (joystickType != JoystickType::Fixed) {
        PlaceRingAt(event.Position);
        ShowRing(true);
    }
    Joystick::OnPointerDown(event);
}

void VariableJoystick::OnPointerUp(PointerEventData& event) {
    if (joystickType != JoystickType::Fixed) ShowRing(false);
    Joystick::OnPointerUp(event);
}

void VariableJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
    if (joystickType == JoystickType::Dynamic) DragRingAlong(magnitude, normalised, radius, moveThreshold);
    Joystick::HandleInput(magnitude, normalised, radius);
}
