/*
 * Derives the mouse axes from the cursor's travel since the position stored at the end of the
 * previous frame, and serves as the registered IInput from OnCreate to OnDestroy.
 */
#include "editor/core/input/InputLowForRDP.h"

#include "editor/core/services/IOC.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(InputLowForRDP) { type.Order(100); }

float InputLowForRDP::GetAxis(InputAxis axis) const {
    constexpr float axisPerPixel = 0.1f;
    // A cursor 30 pixels further right than at the last OnLateFrame gives an X axis of 3.
    const Vec2 travel = (Input::MousePosition() - m_prevMousePosition) * axisPerPixel;
    switch (axis) {
    case InputAxis::X: return travel.x;
    case InputAxis::Y: return travel.y;
    case InputAxis::HorizontalRaw:
    case InputAxis::VerticalRaw: return 0.f;
    default: return EngineInput::GetAxis(axis);
    }
}

void InputLowForRDP::OnCreate() { IOC::Register<IInput>(this); }

void InputLowForRDP::OnDestroy() { IOC::Unregister<IInput>(this); }

} // namespace Quorvex::Vircom
