#pragma once

#include "shell/input/InputService.h"

namespace Code::Services::Input {

/// The on-screen joystick moves the camera, and one finger turns it. The left mouse button is a finger too.
class MobileInputService : public InputService {
public:
    using InputService::InputService;

    void TickUpdate() override;

private:
    void LookForCameraTouch();
    void FollowCameraTouch();

    int _touchIdForCameraControl = 0;
};

} // namespace Code::Services::Input
