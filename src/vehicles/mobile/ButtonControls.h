#pragma once

#include "vehicles/mobile/BaseControls.h"

namespace Zelvan::UI {

/// Steers with a left and a right button.
class ButtonControls : public BaseControls {
    DECLARE_TYPE(ButtonControls, BaseControls)

public:
    Ref<ButtonCustom> LeftSteerBtn, RightSteerBtn;

    void Init(CarControllerInput* userInput) override;
};

} // namespace Zelvan::UI
