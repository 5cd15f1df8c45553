/*
 * Drives the UI events of an editor scene: navigation for the selected object first, then touches,
 * then the mouse if UseMouse allows it. It is registered as a fallback IVireInputModule from
 * OnCreate to OnDestroy, and raises Update after the base class has updated.
 */
#include "editor/core/input/VireStandaloneInputModule.h"

#include "editor/core/services/IOC.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(VireStandaloneInputModule) {
    type.Order(-100);
    FIELDS(UseMouse);
}

void VireStandaloneInputModule::OnCreate() { IOC::RegisterFallback<IVireInputModule>(this); }

void VireStandaloneInputModule::OnDestroy() { IOC::UnregisterFallback<IVireInputModule>(this); }

void VireStandaloneInputModule::UpdateModule() {
    InputModule::UpdateModule();
    Update.Raise();
}

void VireStandaloneInputModule::Process() {
    const bool consumed = SendUpdateEventToSelectedObject();
    if (GetEventSystem().SendNavigationEvents && !consumed && !SendMoveEventToSelectedObject())
        SendSubmitEventToSelectedObject();
    // Handled touches end the step, so that one press is not sent again as a mouse event.
    if (ProcessTouchEvents()) return;
    if (UseMouse) {
        if (Input::MousePresent()) ProcessMouseEvent();
    } else if (Input::GetMouseButtonDown(0)) {
        Log::Warning("Processing of touch events only. To enable processing of mouse events set "
                     "VireStandaloneInputModule.UseMouse = true");
    }
}

} // namespace Quorvex::Vircom
