#pragma once

#include "engine/math/Vector.h"
#include "shell/services/IService.h"

namespace Code::Services::Input {

/// What steers the edit camera.
class IInputService : public IService {
public:
    /// Both run from -1 to 1.
    virtual float HorizontalAxis() const = 0;
    virtual float VerticalAxis() const = 0;
    /// The pixels that the camera drag moved in this frame.
    virtual Vec2 CameraPointerInputDelta() const = 0;
    virtual bool HasCameraInput() const = 0;
    virtual bool HasJoystickInput() const = 0;
    virtual void TickUpdate() = 0;
};

} // namespace Code::Services::Input
