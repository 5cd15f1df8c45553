#pragma once

#include "engine/scene/Component.h"

class Camera;
class CharacterController;

namespace Zelvan {

class CarController;
class CharacterInput;
class PlayerController;

/// A first-person walker who can board the car in front of them, and step out of it again.
class SimpleCharacterController : public Component {
    DECLARE_TYPE(SimpleCharacterController, Component)

public:
    Ref<::Camera> Camera;        ///< Left empty, it is found or made, and put on the head.
    Ref<Transform> CameraParent; ///< The head.
    Ref<Transform> CameraParentInCar;
    Ref<CharacterInput> Input;
    float ChangeCameraSpeed = 5.f;
    float CameraSensitivity = 5.f;
    float MaxSpeed = 5.f;            ///< m/s.
    float CameraVerticlaAngle = 0.f; ///< Degrees; positive looks down.
    Ref<PlayerController> PlayerControllerForCar;

    void TryEnterCar();
    void OnExitFromCar(CarController* car);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void MountCamera(Transform* mount);
    void ShareCameraWithRig();
    void Walk();
    void Look();
    void StandBeside(const CarController& car);

    Ref<::CharacterController> CharacterController;
    float _fallSpeed = 0.f;
};

} // namespace Zelvan
