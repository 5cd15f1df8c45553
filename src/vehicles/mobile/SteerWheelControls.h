#pragma once

#include "vehicles/mobile/BaseControls.h"

namespace Zelvan::UI {

class SteerWheelUI;

/// Steers with a wheel on the screen.
class SteerWheelControls : public BaseControls {
    DECLARE_TYPE(SteerWheelControls, BaseControls)

public:
    Ref<UI::SteerWheelUI> SteerWheelUI;

    void Init(CarControllerInput* userInput) override;
    void OnFrame() override;
};

} // namespace Zelvan::UI
