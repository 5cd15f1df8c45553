#pragma once

#include "shell/windows/WindowsService.h"

class Button;

namespace Code::UI::Elements {

/// Opens its window, or closes it when it is the one that is open.
class OpenCloseWindowButton : public Component {
    DECLARE_TYPE(OpenCloseWindowButton, Component)

public:
    Ref<Transform> _indicatorRoot;
    Ref<::Button> Button;
    Services::Windows::WindowId WindowId{};
    Event<> CloseWindowClicked;

    Transform* IndicatorRoot() const { return _indicatorRoot; }
    void Construct(Services::Windows::IWindowsService& windowService) { _windowService = &windowService; }

    void OnCreate() override;

private:
    void Toggle();

    Ref<Services::Windows::IWindowsService> _windowService;
};

} // namespace Code::UI::Elements
