#pragma once

#include "engine/ui/Button.h"

namespace Zelvan {

/// A button that also reports being held and slid over, like a pedal. Switched off, it lets go.
class ButtonCustom : public Button {
    DECLARE_TYPE(ButtonCustom, Button)

public:
    bool PointerEnter = false;
    bool Pressed = false;
    Event<> OnPointerEnterAction, OnPointerExitAction, OnPointerDownAction, OnPointerUpAction;

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnDisable() override;
};

} // namespace Zelvan
