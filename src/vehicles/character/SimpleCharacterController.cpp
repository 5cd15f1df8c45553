/*
 * Walks and looks in first person, and swaps the walker for a car and back. Frame input moves the
 * body and tilts the camera; TryEnterCar() casts a ray from the camera, switches the walker off
 * and gives the car to the player controller, and OnExitFromCar() reverses this. One camera is
 * moved between CameraParent and CameraParentInCar instead of being duplicated. Disabling the
 * walker also disables the Input object, so the walker's keys are not polled during the ride.
 */
#include "vehicles/character/SimpleCharacterController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/camera/MainCamera.h"
#include "vehicles/car/CarController.h"
#include "vehicles/character/CharacterInput.h"
#include "vehicles/player/PlayerController.h"
#include "vehicles/sound/SoundHelper.h"

namespace Zelvan {

namespace {
constexpr float MaxHeadPitch = 45.f; ///< Degrees.
constexpr float BoardingReach = 2.f; ///< Metres.
} // namespace

DEFINE_TYPE(SimpleCharacterController) {
    FIELDS(Camera, CameraParent, CameraParentInCar, Input, ChangeCameraSpeed, CameraSensitivity, MaxSpeed,
           CameraVerticlaAngle, PlayerControllerForCar);
}

void SimpleCharacterController::OnStart() {
    // A missing Input ends the setup here, and OnFrame() then does nothing either.
    if (!Input) return Log::Error("Input for CharacterController is null");
    CharacterController = GetComponent<::CharacterController>();
    Input->OnEntrerInCar.Subscribe(this, &SimpleCharacterController::TryEnterCar);
    if (!Camera) {
        Camera = &FindOrCreateMainCamera();
        MountCamera(CameraParent);
    }
    SoundHelper::TryAddAudioListiner(Object());
}

void SimpleCharacterController::MountCamera(Transform* mount) {
    Camera->GetTransform().SetParent(mount, false);
    Camera->GetTransform().SetLocalPose({}, {});
}

void SimpleCharacterController::OnEnable() {
    if (Input) Input->Object().SetActive(true);
}

void SimpleCharacterController::OnDisable() {
    if (Input) Input->Object().SetActive(false);
    CameraVerticlaAngle = _fallSpeed = 0.f;
    StopAllRoutines();
}

void SimpleCharacterController::OnFrame() {
    if (!Input) return;
    if (CharacterController) Walk();
    Look();
}

void SimpleCharacterController::Walk() {
    const Vec3 stride = GetTransform().TransformDirection({Input->MoveInput.x, 0.f, Input->MoveInput.y}) * MaxSpeed;
    // _fallSpeed counts downwards, so the negative gravity is subtracted. On the ground it
    // restarts from one frame's worth instead of zero, which keeps pressing the walker onto the
    // floor.
    _fallSpeed = (CharacterController->IsGrounded() ? 0.f : _fallSpeed) - Physics::Gravity.y * Time::Delta();
    CharacterController->Move((stride + Vec3::Down * _fallSpeed) * Time::Delta());
}

void SimpleCharacterController::Look() {
    GetTransform().Rotate({0.f, Input->ViewInput.x, 0.f});
    CameraVerticlaAngle = Math::Clamp(CameraVerticlaAngle - Input->ViewInput.y, -MaxHeadPitch, MaxHeadPitch);
    // Pitch goes to the camera only, so looking down does not tilt the stride into the ground.
    if (Camera) Camera->GetTransform().SetLocalRotation(Quat::AngleAxis(CameraVerticlaAngle, Vec3::Right));
}

void SimpleCharacterController::TryEnterCar() {
    if (!PlayerControllerForCar) PlayerControllerForCar = PlayerController::GetOrCreatePlayerController();
    // A filled CameraParentInCar skips this at later boardings.
    if (!CameraParentInCar) ShareCameraWithRig();

    const Transform& eyes = Camera->GetTransform();
    const auto hit = Physics::Raycast({eyes.Position(), eyes.Forward()}, BoardingReach);
    CarController* car = hit ? hit->Collider->GetComponentInParent<CarController>() : nullptr;
    if (!car) return;
    Object().SetActive(false);
    PlayerControllerForCar->EnterInCar(car);
    PlayerControllerForCar->OnExitAction.Subscribe(this, &SimpleCharacterController::OnExitFromCar);
    MountCamera(CameraParentInCar);
}

void SimpleCharacterController::ShareCameraWithRig() {
    // Inactive children are searched too, since the rig may be switched off at this moment.
    auto* rig = PlayerControllerForCar->GetComponentInChildren<CameraController>(Inactive::Include);
    if (!rig) return;
    CameraParentInCar = rig->CameraParentTransform;
    // With a camera of its own beside the walker's, the rig would draw the scene twice.
    if (rig->MainCamera && rig->MainCamera != Camera) DestroyImmediate(&rig->MainCamera->Object());
    rig->MainCamera = Camera;
}

void SimpleCharacterController::OnExitFromCar(CarController* car) {
    // Each boarding subscribes anew, so without this the handlers would pile up from ride to ride.
    PlayerControllerForCar->OnExitAction.Unsubscribe(this, &SimpleCharacterController::OnExitFromCar);
    if (car && CharacterController) StandBeside(*car);
    Object().SetActive(true);
    if (!Camera) Camera = ::Camera::Main();
    if (Camera) MountCamera(CameraParent);
}

void SimpleCharacterController::StandBeside(const CarController& car) {
    const Transform& body = car.GetTransform();
    // A steering wheel left of centre has a negative x, which puts the walker on the left; without
    // a steering wheel the right is used.
    const float driverSide = car.SteerWheel ? Math::Sign(car.SteerWheel->LocalPosition().x) : 1.f;
    // Half a width of 0.9 m plus a radius of 0.3 m puts the walker 1.2 m from the car's origin.
    const Vec3 aside = body.Right() * (driverSide * (car.Bounds.Extents.x + CharacterController->Radius()));
    GetTransform().SetPose(body.Position() + aside + Vec3::Up * (CharacterController->Height() / 2),
                           Quat::LookRotation(body.Forward().WithY(0.f)));
}

} // namespace Zelvan
