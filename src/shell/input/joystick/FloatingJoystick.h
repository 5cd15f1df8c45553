#pragma once

#include "shell/input/joystick/Joystick.h"

/// A stick whose ring appears where it is pressed, and stays there.
class FloatingJoystick : public Joystick {
    DECLARE_TYPE(FloatingJoystick, Joystick)

public:
    void OnStart() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
};
