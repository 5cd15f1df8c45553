#pragma once

#include "shell/input/joystick/Joystick.h"

enum class JoystickType { Fixed, Floating, Dynamic };

/// A stick that can be switched between the three kinds.
class VariableJoystick : public Joystick {
    DECLARE_TYPE(VariableJoystick, Joystick)

public:
    float moveThreshold = 1.f; ///< Ring radii.
    JoystickType joystickType = JoystickType::Fixed;

    void SetMode(JoystickType type);

    void OnStart() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    void HandleInput(float magnitude, Vec2 normalised, Vec2 radius) override;

private:
    Vec2 fixedPosition;
};
