#include "engine/ui/Button.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(Button) { FIELDS(OnClick); }

void Button::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) OnClick.Raise();
}

void Button::OnSubmit() {
    if (IsInteractable()) OnClick.Raise();
}
