/*
 * Passes pointer events to the base button, then records the state and raises an event for
 * listeners. The flag changes before the event, so a listener reads the new state.
 */
#include "vehicles/mobile/ButtonCustom.h"

#include "engine/core/TypeBuilder.h"

namespace Zelvan {

DEFINE_TYPE(ButtonCustom) {}

void ButtonCustom::OnPointerEnter(PointerEventData& event) {
    Button::OnPointerEnter(event);
    PointerEnter = true;
    OnPointerEnterAction.Raise();
}

void ButtonCustom::OnPointerExit(PointerEventData& event) {
    Button::OnPointerExit(event);
    PointerEnter = false;
    OnPointerExitAction.Raise();
}

void ButtonCustom::OnPointerDown(PointerEventData& event) {
    Button::OnPointerDown(event);
    Pressed = true;
    OnPointerDownAction.Raise();
}

void ButtonCustom::OnPointerUp(PointerEventData& event) {
    Button::OnPointerUp(event);
    Pressed = false;
    OnPointerUpAction.Raise();
}

void ButtonCustom::OnDisable() {
    Button::OnDisable();
    // Hiding a held button must still report the release, or its pedal would stay down. The
    // exchange clears the flag first, so it is reported once.
    if (std::exchange(Pressed, false)) OnPointerUpAction.Raise();
    if (std::exchange(PointerEnter, false)) OnPointerExitAction.Raise();
}

} // namespace Zelvan
