#pragma once

#include "shell/input/joystick/Joystick.h"

/// A stick whose ring stays where it was authored.
class FixedJoystick : public Joystick {
    DECLARE_TYPE(FixedJoystick, Joystick)
};
