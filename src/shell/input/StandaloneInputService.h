#pragma once

#include "shell/input/InputService.h"

namespace Code::Services::Input {

/// W, A, S and D, or else the joystick, move the camera; a drag with the left mouse button turns it.
class StandaloneInputService : public InputService {
public:
    using InputService::InputService;

    void TickUpdate() override;
};

} // namespace Code::Services::Input
