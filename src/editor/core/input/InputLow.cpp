/*
 * Answers the editor's input queries from the engine's Input, translating axis values to the
 * engine's axis names and pointer numbers to the mouse or a touch.
 */
#include "editor/core/input/InputLow.h"

#include <stdexcept>

namespace Quorvex::Vircom {

float EngineInput::GetAxis(InputAxis axis) const {
    switch (axis) {
    case InputAxis::X: return Input::GetAxis("Mouse X");
    case InputAxis::Y: return Input::GetAxis("Mouse Y");
    case InputAxis::Z: return Input::GetAxis("Mouse ScrollWheel");
    case InputAxis::Horizontal: return Input::GetAxis("Horizontal");
    case InputAxis::Vertical: return Input::GetAxis("Vertical");
    case InputAxis::HorizontalRaw: return Input::GetAxisRaw("Horizontal");
    case InputAxis::VerticalRaw: return Input::GetAxisRaw("Vertical");
    }
    // Reached only by a value outside the enumeration.
    return 0.f;
}

Vec3 EngineInput::GetPointerXY(int pointer) const {
    if (pointer == 0) return Vec3(Input::MousePosition());
    return pointer < Input::TouchCount() ? Vec3(Input::GetTouch(pointer).Position) : Vec3::Zero;
}

// No touch exists while input is disabled, so every index throws, as ITouchInput prescribes.
Touch DisabledInput::GetTouch(int) const { throw std::out_of_range("index"); }

} // namespace Quorvex::Vircom
