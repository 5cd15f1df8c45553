/*
 * Connects a button to the window service: each click runs Toggle, which first closes the open
 * window, if there is one. Construct must have supplied the service before the first click.
 */
#include "shell/windows/OpenCloseWindowButton.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace Code::UI::Elements {

DEFINE_TYPE(OpenCloseWindowButton) { FIELDS(_indicatorRoot, Button, WindowId); }

void OpenCloseWindowButton::OnCreate() { Button->OnClick.Subscribe(this, &OpenCloseWindowButton::Toggle); }

void OpenCloseWindowButton::Toggle() {
    if (const Windows::WindowBase* opened = _windowService->OpenedWindow()) {
        _windowService->CloseWindow(opened->Id());
        if (opened->Id() == WindowId) return CloseWindowClicked.Raise();
    }
    // Reached when nothing was open or when another window had to make way.
    _windowService->Open(WindowId);
}

} // namespace Code::UI::Elements
