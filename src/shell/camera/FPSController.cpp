/*
 * Drives the edit camera from the player's input. Initialize must run first; from then on each
 * frame turns the rig, moves it along the new view and then updates the speed. EnterEditModeSmooth
 * suspends that loop while two tweens carry the rig to its starting view.
 */
#include "shell/camera/FPSController.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Transform.h"
#include "shell/config/CurrentMapData.h"

namespace Code::Logic::PlayerControl {
namespace {

constexpr float MaxPitch = 90.f;
constexpr float EntryPitch = 30.f;
constexpr float EntryDistance = 10.f;
constexpr float EntrySeconds = 1.6f;

float PastDeadBand(float axis) { return std::abs(axis) < FPSController::MOVE_TRESHOLD ? 0.f : axis; }

} // namespace

DEFINE_TYPE(FPSController) { FIELDS(_rotationSpeed, _characterController, _camera); }

void FPSController::Initialize(Services::Input::IInputService& inputService) {
    _inputService = &inputService;
    _cameraSpeedScaler.emplace(inputService);
    ReadAngles();
    _camera->Tag = "MainCamera";
    CurrentMapData::CameraSpeed = ConstantValues::DEFAULT_CAMERA_SPEED;
    _initialized = true;
}

void FPSController::OnFrame() {
    // Before Initialize there is no input service or speed scaler to use, and during the entry
    // glide the tweens own the pose.
    if (!_initialized || !_active) return;
    Turn();
    Move();
    // Runs after Move, so a changed speed takes effect on the next frame.
    _cameraSpeedScaler->Tick();
}

void FPSController::ReadAngles() {
    const Vec3 angles = GetTransform().LocalEulerAngles();
    // DeltaAngle brings the pitch into a signed range: 350 becomes -10.
    _horizontalRotation = angles.y;
    // Looking slightly up reads back as 350, which the clamp would turn into straight down.
    _verticalRotation = Math::DeltaAngle(0.f, angles.x);
}

void FPSController::Turn() {
    const Vec2 turn = _inputService->CameraPointerInputDelta() * (_rotationSpeed * Time::Delta());
    _horizontalRotation += turn.x;
    // Positive pitch looks down, so an upward drag is subtracted.
    _verticalRotation = Math::Clamp(_verticalRotation - turn.y, -MaxPitch, MaxPitch);
    GetTransform().SetLocalRotation(Quat::Euler(_verticalRotation, _horizontalRotation, 0.f));
}

void FPSController::Move() {
    const Vec3 stick(PastDeadBand(_inputService->HorizontalAxis()), 0.f, PastDeadBand(_inputService->VerticalAxis()));
    // The clamp keeps a diagonal from being faster: (1, 1) has length 1.41 and is cut to 1.
    _moveDirection = GetTransform().Rotation() * ClampLength(stick * Time::Scale(), 1.f) * CurrentMapData::CameraSpeed;
    if (_moveDirection != Vec3::Zero) _characterController->Move(_moveDirection * Time::Delta());
}

void FPSController::EnterEditModeSmooth(Vec3 position, Quat rotation) {
    Transform& rig = GetTransform();
    _active = false;
    // Ends an earlier glide, which would otherwise pull the rig away from the new pose.
    Tween::Kill(&rig);
    rig.SetPose(position, rotation);
    Show();

    const Quat lookingDown = Quat::Euler(rig.LocalEulerAngles().WithX(EntryPitch));
    Tween::Rotate(rig, lookingDown, EntrySeconds).SetEase(Ease::OutSine);
    // Backing off along the lowered view also lifts the rig: with no parent rotation or roll, 10 m
    // at 30 degrees is 5 m up and about 8.7 m back.
    Tween::Move(rig, position + lookingDown * Vec3::Back * EntryDistance, EntrySeconds)
        .SetEase(Ease::OutSine)
        .OnComplete(this, [this] {
            // The angles must be read before control returns, or the next Turn would snap the rig
            // back to its old direction.
            ReadAngles();
            _active = true;
        });
}

} // namespace Code::Logic::PlayerControl
