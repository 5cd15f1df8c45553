/*
 * Keeps the state of a camera drag, which subclasses begin, follow on each tick and end. The
 * pointer of the previous frame is stored, so that each follow yields one frame's movement.
 * Pausing or losing focus ends the drag.
 */
#include "shell/input/InputService.h"

#include "editor/handles/RuntimeTransformEditorInfo.h"
#include "shell/input/AppPauseEvents.h"
#include "shell/input/joystick/IJoystick.h"

namespace Code::Services::Input {

InputService::InputService(IJoystick& joystick) : Joystick(&joystick) {
    Logic::AppPauseEvents::OnApplicationPauseEvent.Subscribe(this, &InputService::OnApplicationPause);
}

bool InputService::HasJoystickInput() const { return Joystick->Dragging(); }

bool InputService::IsPointerOverCameraControlArea(Vec2 screenPosition) const {
    return !_pointerLocation.IsPointerOverUI(screenPosition) &&
           _pointerLocation.IsPointerOverCameraControlArea(screenPosition);
}

bool InputService::TryBeginCameraDrag(Vec2 pointer) {
    if (Quorvex::Gripworks::RuntimeTransformEditorInfo::DraggingHandle || !IsPointerOverCameraControlArea(pointer))
        return false;
    _isCameraControlled = true;
    // The first follow at this same point then gives a zero delta, not a jump from an old
    // position.
    _pointerPositionPreviousFrame = pointer;
    return true;
}

void InputService::FollowCameraDrag(Vec2 pointer) {
    _cameraPointerInputDelta = pointer - _pointerPositionPreviousFrame;
    _pointerPositionPreviousFrame = pointer;
}

void InputService::EndCameraDrag() {
    _isCameraControlled = false;
    _pointerPositionPreviousFrame = {};
    _cameraPointerInputDelta = {};
}

void InputService::OnApplicationPause(bool paused) {
    // Resuming changes nothing here, so a drag has to begin anew.
    if (paused) EndCameraDrag();
}

} // namespace Code::Services::Input
