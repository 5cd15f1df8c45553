#pragma once

#include "engine/input/Input.h"

namespace Quorvex::Vircom {

/// X and Y are the mouse's travel, Z its wheel.
enum class InputAxis { X, Y, Z, Horizontal, Vertical, HorizontalRaw, VerticalRaw };

/// What editor components read instead of the engine's input, so that the editor can switch it off.
class IInput {
public:
    virtual ~IInput() = default;

    virtual bool IsAnyKeyDown() const = 0;
    virtual bool IsAnyKey() const = 0;
    virtual float GetAxis(InputAxis axis) const = 0;
    virtual bool GetKeyDown(KeyCode key) const = 0;
    virtual bool GetKeyUp(KeyCode key) const = 0;
    virtual bool GetKey(KeyCode key) const = 0;
    /// 0 primary, 1 secondary, 2 middle.
    virtual bool GetPointerDown(int button) const = 0;
    virtual bool GetPointerUp(int button) const = 0;
    virtual bool GetPointer(int button) const = 0;
    /// 0 is the mouse, n the touch with that index; zero when there is no such touch.
    virtual Vec3 GetPointerXY(int pointer) const = 0;
};

class ITouchInput {
public:
    virtual ~ITouchInput() = default;

    virtual bool IsTouchSupported() const = 0;
    virtual int TouchCount() const = 0;
    /// Throws when there is none.
    virtual Touch GetTouch(int index) const = 0;
};

} // namespace Quorvex::Vircom
