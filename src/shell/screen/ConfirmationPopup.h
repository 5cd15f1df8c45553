#pragma once

#include "shell/screen/ScalingPopup.h"

class Button;

/// Asks before something is done. Saying yes leaves the popup as it is.
class ConfirmationPopup : public Code::UI::ScalingPopup {
    DECLARE_TYPE(ConfirmationPopup, ScalingPopup)

public:
    Ref<Button> _yesButton, _noButton, _closeButton;

    void Initialize(std::function<void()> onConfirmed);
};
