/*
 * Each tick reads the keys, falls back to the joystick when they give zero, and then starts,
 * follows or ends the camera drag.
 */
#include "shell/input/StandaloneInputService.h"

#include "engine/input/Input.h"
#include "shell/input/joystick/IJoystick.h"

namespace Code::Services::Input {
namespace {

float KeyAxis(KeyCode positive, KeyCode negative) {
    // Both keys held together cancel out to 0.
    return float(::Input::GetKey(positive)) - float(::Input::GetKey(negative));
}

} // namespace

void StandaloneInputService::TickUpdate() {
    const Vec2 keys{KeyAxis(KeyCode::D, KeyCode::A), KeyAxis(KeyCode::W, KeyCode::S)};
    _axes = keys == Vec2::Zero ? Joystick->Direction() : keys;

    // Tried only on the press itself, so sliding onto the area later starts nothing.
    if (!HasCameraInput() && ::Input::GetMouseButtonDown(0)) TryBeginCameraDrag(::Input::MousePosition());
    if (!HasCameraInput()) return;
    if (::Input::GetMouseButton(0)) FollowCameraDrag(::Input::MousePosition());
    else EndCameraDrag();
}

} // namespace Code::Services::Input
