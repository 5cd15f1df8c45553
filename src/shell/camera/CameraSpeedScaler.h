#pragma once

#include "engine/core/Ref.h"
#include "shell/input/IInputService.h"

namespace Code::Logic::PlayerControl {

/// Speeds the edit camera up while the joystick is held at full deflection.
class CameraSpeedScaler {
public:
    explicit CameraSpeedScaler(Services::Input::IInputService& inputService) : _inputService(&inputService) {}

    void Tick();

private:
    float _changeSpeedAfterTime = 1.3f; ///< Real seconds.
    float _startMoveTime = 0.f;
    float _changeSpeedValue = 2.f; ///< m/s for each frame.
    Ref<Services::Input::IInputService> _inputService;
    bool _speedingUp = false;
    bool _startedTimer = false;
};

} // namespace Code::Logic::PlayerControl
