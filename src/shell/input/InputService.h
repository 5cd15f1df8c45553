#pragma once

#include "engine/core/Ref.h"
#include "shell/input/IInputService.h"
#include "shell/input/PointerLocation.h"

class IJoystick;

namespace Code::Services::Input {

/// The joystick's axes and the state of a camera drag, for its subclasses to drive. Pausing ends a drag.
class InputService : public Tracked, public IInputService {
public:
    explicit InputService(IJoystick& joystick);

    float HorizontalAxis() const override { return _axes.x; }
    float VerticalAxis() const override { return _axes.y; }
    Vec2 CameraPointerInputDelta() const override { return _cameraPointerInputDelta; }
    bool HasCameraInput() const override { return _isCameraControlled; }
    bool HasJoystickInput() const override;
    void TickUpdate() override {}

    /// False where the UI covers the area.
    bool IsPointerOverCameraControlArea(Vec2 screenPosition) const;

protected:
    /// Starts the drag, unless a handle is being dragged or the point is off the camera-control area.
    bool TryBeginCameraDrag(Vec2 pointer);
    void FollowCameraDrag(Vec2 pointer);
    void EndCameraDrag();

    Vec2 _axes;
    Ref<IJoystick> Joystick;

private:
    void OnApplicationPause(bool paused);

    Vec2 _cameraPointerInputDelta;
    Helpers::PointerLocation _pointerLocation;
    Vec2 _pointerPositionPreviousFrame;
    bool _isCameraControlled = false;
};

} // namespace Code::Services::Input
