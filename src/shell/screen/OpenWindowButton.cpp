/*
 * Fetches the windows service and links the click to it; the service must be registered before
 * Initialize, or Single throws.
 */
#include "shell/screen/OpenWindowButton.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "shell/services/AllServices.h"

DEFINE_TYPE(OpenWindowButton) { FIELDS(_button, _windowId); }

void OpenWindowButton::Initialize() {
    _windowsService = &Code::Services::AllServices::Container().Single<Code::UI::Services::Windows::IWindowsService>();
    _button->OnClick.Subscribe(this, &OpenWindowButton::OpenWindow);
}
