/*
 * Registers the type; the base class does all the work.
 */
#include "shell/input/joystick/FixedJoystick.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(FixedJoystick) {}
