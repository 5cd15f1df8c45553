#pragma once

#include "engine/math/Vector.h"

class Camera;

class IJoystick {
public:
    virtual ~IJoystick() = default;

    virtual bool Dragging() const = 0;
    virtual void Construct(Camera* camera) = 0;
    /// Right and up are positive, up to 1.
    virtual Vec2 Direction() const = 0;
    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
};
