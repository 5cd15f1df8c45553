/*
 * A button that opens the window with its _windowId. Initialize must run before OpenWindow, as it
 * alone sets the service used there.
 */
#pragma once

#include "shell/windows/WindowsService.h"

class Button;

class OpenWindowButton : public Component {
    DECLARE_TYPE(OpenWindowButton, Component)

public:
    Ref<Button> _button;
    Code::UI::Services::Windows::WindowId _windowId{};

    void Initialize();
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void OpenWindow() { _windowsService->Open(_windowId); }

private:
    Ref<Code::UI::Services::Windows::IWindowsService> _windowsService;
};
