#pragma once

#include <optional>

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"
#include "shell/camera/CameraSpeedScaler.h"

class CharacterController;

namespace Code::Logic::PlayerControl {

/// The edit camera's rig: a drag turns it, and the joystick flies it along its view until it meets something.
class FPSController : public Component {
    DECLARE_TYPE(FPSController, Component)

public:
    static constexpr float MOVE_TRESHOLD = 0.15f; ///< The joystick's dead band on each axis.

    float _rotationSpeed = 5.f; ///< Degrees for each pixel of drag and second of frame time.
    Ref<CharacterController> _characterController;
    Ref<SceneObject> _camera;

    void Initialize(Services::Input::IInputService& inputService);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    /// Takes over another camera's pose, and glides up and back from there.
    void EnterEditModeSmooth(Vec3 position, Quat rotation);

    void OnFrame() override;

private:
    void ReadAngles();
    void Turn();
    void Move();

    Ref<Services::Input::IInputService> _inputService;
    std::optional<CameraSpeedScaler> _cameraSpeedScaler;
    float _horizontalRotation = 0.f; ///< Yaw, in degrees.
    float _verticalRotation = 0.f;   ///< Pitch.
    bool _initialized = false;
    bool _active = true;
    Vec3 _moveDirection; ///< m/s.
};

} // namespace Code::Logic::PlayerControl
