#include "shell/input/MobileInputService.h"

#include "engine/input/Input.h"
#include "shell/input/joystick/IJoystick.h"

namespace Code::Services::Input {

void MobileInputService::TickUpdate() {
    _axes = Joystick->Direction();
    if (!HasCameraInput()) LookForCameraTouch();
    if (HasCameraInput()) FollowCameraTouch();
}

void MobileInputService::LookForCameraTouch() {
    for (const Touch& touch : ::Input::Touches())
        if (touch.Phase == TouchPhase::Began && TryBeginCameraDrag(touch.Position))
            _touchIdForCameraControl = touch.FingerId;
}

void MobileInputService::FollowCameraTouch() {
    const Touch* touch = ::Input::FindTouch(_touchIdForCameraControl);
    // A cancelled or vanished finger ends the drag too, or its last delta would spin the camera for ever.
    if (!touch || touch->IsOver()) EndCameraDrag();
    else FollowCameraDrag(touch->Position);
}

} // namespace Code::Services::Input
