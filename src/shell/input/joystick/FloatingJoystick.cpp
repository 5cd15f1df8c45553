/*
 * Hides the ring between presses, and places it before the base class handles a press, because
 * that measures from the ring's centre.
 */
#include "shell/input/joystick/FloatingJoystick.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(FloatingJoystick) {}

void FloatingJoystick::OnStart() {
    Joystick::OnStart();
    ShowRing(false);
}

void FloatingJoystick::OnPointerDown(PointerEventData& event) {
    PlaceRingAt(event.Position);
    Joystick::OnPointerDown(event);
}

void FloatingJoystick::OnPointerUp(PointerEventData& event) {
    ShowRing(false);
    Joystick::OnPointerUp(event);
}
