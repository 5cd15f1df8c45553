/*
 * Answers the editor's input queries by forwarding them to the engine's static Input, with a
 * variant that reports nothing pressed. EngineInput holds the forwarding once, InputLow adds only
 * Tracked to it, and DisabledInput replaces the key, button, axis and touch answers with idle
 * ones. What DisabledInput does not override, the pointer position and touch support, still comes
 * from the engine.
 */
#pragma once

#include "editor/core/input/IInput.h"
#include "engine/core/Ref.h"

namespace Quorvex::Vircom {

/// Both input interfaces, answered by the engine.
class EngineInput : public IInput, public ITouchInput {
public:
    bool IsAnyKeyDown() const override { return Input::AnyKeyDown(); }
    bool IsAnyKey() const override { return Input::AnyKey(); }
    float GetAxis(InputAxis axis) const override;
    bool GetKeyDown(KeyCode key) const override { return Input::GetKeyDown(key); }
    bool GetKeyUp(KeyCode key) const override { return Input::GetKeyUp(key); }
    bool GetKey(KeyCode key) const override { return Input::GetKey(key); }
    // Pointer buttons are the mouse buttons of the same index, passed on without a range check.
    bool GetPointerDown(int button) const override { return Input::GetMouseButtonDown(button); }
    bool GetPointerUp(int button) const override { return Input::GetMouseButtonUp(button); }
    bool GetPointer(int button) const override { return Input::GetMouseButton(button); }
    Vec3 GetPointerXY(int pointer) const override;
    bool IsTouchSupported() const override { return Input::TouchSupported(); }
    int TouchCount() const override { return Input::TouchCount(); }
    Touch GetTouch(int index) const override { return Input::GetTouch(index); }
};

/// The real input.
class InputLow : public Tracked, public EngineInput {};

/// The input of a closed or busy editor. Pointer positions stay live, so that rays keep working.
class DisabledInput : public EngineInput {
public:
    bool IsAnyKeyDown() const override { return false; }
    bool IsAnyKey() const override { return false; }
    float GetAxis(InputAxis) const override { return 0.f; }
    bool GetKeyDown(KeyCode) const override { return false; }
    bool GetKeyUp(KeyCode) const override { return false; }
    bool GetKey(KeyCode) const override { return false; }
    bool GetPointerDown(int) const override { return false; }
    bool GetPointerUp(int) const override { return false; }
    bool GetPointer(int) const override { return false; }
    // A count of zero keeps loops over the touches from asking for one, even though
    // IsTouchSupported still gives the engine's answer.
    int TouchCount() const override { return 0; }
    Touch GetTouch(int index) const override;
};

} // namespace Quorvex::Vircom
