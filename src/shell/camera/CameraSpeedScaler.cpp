/*
 * Raises the shared camera speed once the stick has been held over for long enough, and resets
 * speed and timer as soon as it is let back.
 */
#include "shell/camera/CameraSpeedScaler.h"

#include "engine/core/Time.h"
#include "shell/config/CurrentMapData.h"

namespace Code::Logic::PlayerControl {

constexpr float FullDeflection = 0.95f;

void CameraSpeedScaler::Tick() {
    float& speed = CurrentMapData::CameraSpeed;
    const float now = float(Time::Real());
    // The length joins both axes, so a diagonal of 0.7 and 0.7 counts, at about 0.99.
    if (Vec2{_inputService->HorizontalAxis(), _inputService->VerticalAxis()}.Length() < FullDeflection) {
        _speedingUp = _startedTimer = false;
        speed = ConstantValues::DEFAULT_CAMERA_SPEED;
    } else if (!_startedTimer) {
        _startMoveTime = now;
        _startedTimer = true;
    } else if (now - _startMoveTime >= _changeSpeedAfterTime) {
        _speedingUp = true;
    }
    // From 40 to 150 in steps of 2 takes 55 frames.
    if (_speedingUp) speed = Math::Min(speed + _changeSpeedValue, ConstantValues::MAX_CAMERA_SPEED);
}

} // namespace Code::Logic::PlayerControl
