/*
 * Reads the player's devices once a frame and keeps the result as driving values that the car
 * fetches through ICarControl. OnFrame eases the steering, reads the camera turning from touches
 * or the mouse, and then reads the keys or the named bindings. One-shot commands go straight to
 * the car, its lighting or the vehicle. Initialize has to run first: it makes this the car's
 * control and finds the lighting, and Uninitialize undoes both. On-screen controls write the same
 * fields, so on mobile the keys step aside while a finger is down.
 */
#include "vehicles/player/CarControllerInput.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"
#include "vehicles/ai/PositioningAIControl.h"
#include "vehicles/car/CarController.h"
#include "vehicles/lights/CarLighting.h"
#include "vehicles/player/GameController.h"
#include "vehicles/player/PlayerController.h"

namespace Zelvan {
namespace {

constexpr float TimeScaleStep = 0.1f;
/// Less mouse travel than this, squared, is not meant to turn the camera.
constexpr float MouseTurnThreshold = 0.05f;

// Without an event system, no point counts as being over the UI.
bool IsPointOverUi(Vec2 point) { return EventSystem::Current() && !EventSystem::Current()->RaycastAll(point).empty(); }

bool IsOverUi(const Touch& touch) { return IsPointOverUi(touch.Position); }

} // namespace

DEFINE_TYPE(CarControllerInput) {
    FIELDS(HorizontalChangeSpeed, RotateCameraWithMousePressed, UseBindingsFromInputManager);
    FIELDS(HorizontalAxis, VerticalAxis, PichUpKey, PichDownKey, NextGearKey, PrevGearKey, SwitchLightsKey,
           SwitchLeftTurnLightsKey, SwitchRightTurnLightsKey, SwitchAlarmKey, ConnectTrailerKey, ResetCarKey,
           RestoreCarKey, ChangeViewKey, HandBrakeKey, BoostKey, EnterExitKey);
    FIELDS(SteerAxis, AccelerationAxis, BrakeReverseAxis, PitchAxis, NextGearButton, PrevGearButton, SwitchLightsButton,
           SwitchLeftTurnLightsButton, SwitchRightTurnLightsButton, SwitchAlarmButton, ConnectTrailerButton,
           ResetCarButton, RestoreCarButton, ChangeViewButton, HandBrakeButton, BoostButton, EnterExitButton, DpadX,
           DpadY, MouseX, MouseY);
    METHODS(SetAcceleration, SetBrakeReverse, SetSteer, SetPitch, SetHandBrake, SetBoost, NextGear, PrevGear,
            SwitchLights, SwitchLeftTurnSignal, SwitchRightTurnSignal, SwitchAlarm, ConnectTrailer, ResetCar,
            RestoreCar, ChangeView, TryExitFromCar);
}

bool CarControllerInput::Initialize(VehicleController* vehicle) {
    InitializePlayer::Initialize(vehicle);
    IsFirstPlayer = true;
    if (Car) {
        CarLighting = Car->GetComponent<Zelvan::CarLighting>();
        // A car that already has a PositioningAIControl keeps its own control; the player's
        // commands still reach it through Car.
        if (!dynamic_cast<PositioningAIControl*>(Car->GetComponent<ICarControl>())) Car->CarControl = this;
    }
    return IsInitialized;
}

void CarControllerInput::Uninitialize() {
    // Something else may have taken over the car since Initialize, and its control must not be
    // cleared.
    if (Car && Car->CarControl == this) Car->CarControl = nullptr;
    CarLighting = nullptr;
    InitializePlayer::Uninitialize();
}

void CarControllerInput::OnFrame() {
    // At a speed of 10 and frames of 0.02 s the steering moves 0.2 a frame, so full lock from the
    // centre takes five frames. It runs before the keys are read, so a key pressed now moves the
    // steering from the next frame on.
    _horizontal = Math::MoveTowards(_horizontal, TargetHorizontal, HorizontalChangeSpeed * Time::Delta());
    if (Application::IsMobile()) ReadCameraTouches();
    else ReadCameraMouse();
    UpdateKeys();
}

void CarControllerInput::ReadCameraTouches() {
    // A finger is chosen only when the count changes, so the one that turns the camera keeps doing
    // so while the others just move.
    if (Input::TouchCount() != TouchCount) PickRotatingFinger(Input::TouchCount());
    const Touch* touch = Input::FindTouch(RotateTouchId);
    // A finger that is gone must be forgotten, and the view must stop with it.
    if (!touch) RotateTouchId = NoFinger;
    ViewDelta = touch ? touch->DeltaPosition : Vec2::Zero;
}

void CarControllerInput::PickRotatingFinger(int touchCount) {
    const std::span<const Touch> touches = Input::Touches();
    // One more finger, and none is turning the camera yet: the one that has just landed is
    // followed, but it counts as turning the camera only if it came down clear of the UI.
    if (touchCount > TouchCount && !ManualCameraRotation) {
        const auto landed = std::ranges::find(touches, TouchPhase::Began, &Touch::Phase);
        RotateTouchId = landed == touches.end() ? NoFinger : landed->FingerId;
        ManualCameraRotation = landed != touches.end() && !IsOverUi(*landed);
    } else if (touchCount < TouchCount && ManualCameraRotation) {
        // A finger was lifted, perhaps the turning one. The first remaining finger that is clear
        // of the UI takes over, and without one the turning ends.
        const auto free = std::ranges::find_if_not(touches, IsOverUi);
        ManualCameraRotation = free != touches.end();
        RotateTouchId = ManualCameraRotation ? free->FingerId : NoFinger;
    }
    // Stored last, since both branches above compare with the previous count.
    TouchCount = touchCount;
}

void CarControllerInput::ReadCameraMouse() {
    // A press on a button belongs to the button, however the mouse moves during it.
    if (Input::GetMouseButtonDown(0)) _mousePressedOverUi = IsPointOverUi(Input::MousePosition());
    const bool dragging = Input::GetMouseButton(0) && !_mousePressedOverUi;
    // With the button not required, travel alone decides: a length of 0.2 is 0.04 squared and is
    // ignored, while 0.3 is 0.09 and counts.
    ManualCameraRotation = RotateCameraWithMousePressed ? dragging : ViewDelta.SquaredLength() > MouseTurnThreshold;
    ViewDelta = {Input::GetAxis(MouseX), Input::GetAxis(MouseY)};
}

void CarControllerInput::UpdateKeys() {
    // Read before the return below, so restarting, changing cars and the time scale work even
    // while a finger is down.
    ReadGameKeys();
    // While a finger is down, the on-screen controls have the say. The desktop has none, and its left button turns
    // the view: were the keys left unread then, a car would go on driving on a key that was let go during the drag.
    if (Application::IsMobile() && (Input::TouchCount() > 0 || Input::GetMouseButton(0))) return;
    if (UseBindingsFromInputManager) ReadNamedBindings();
    else ReadDrivingKeys();
}

void CarControllerInput::ReadGameKeys() {
    Zelvan::GameController* game = GameController();
    if (!game) return;
    if (Input::GetKeyDown(KeyCode::F3)) game->RestartScene();
    if (Input::GetKeyDown(KeyCode::N)) game->SetNextCar();
    if (Input::GetKeyDown(KeyCode::Equals)) game->ChangeTimeScale(TimeScaleStep);
    if (Input::GetKeyDown(KeyCode::Minus)) game->ChangeTimeScale(-TimeScaleStep);
}

void CarControllerInput::ReadDrivingKeys() {
    // These fields are rewritten on each call, so a released key brings its value back to rest
    // without a separate check for the release.
    TargetHorizontal = Input::GetAxis(HorizontalAxis);
    // One axis serves both pedals: at -0.6 the acceleration clamps to 0 and the brake becomes 0.6.
    _acceleration = Math::Clamp01(Input::GetAxis(VerticalAxis));
    _brakeReverse = Math::Clamp01(-Input::GetAxis(VerticalAxis));
    _boost = Input::GetKey(BoostKey);
    _handBrake = Input::GetKey(HandBrakeKey);
    // With both keys held, up wins.
    _pitch = Input::GetKey(PichUpKey) ? 1.f : Input::GetKey(PichDownKey) ? -1.f : 0.f;

    // Commands fire on the frame of the press alone, so a held key does not run through the gears.
    if (Input::GetKeyDown(NextGearKey)) NextGear();
    if (Input::GetKeyDown(PrevGearKey)) PrevGear();
    if (Input::GetKeyDown(SwitchLightsKey)) SwitchLights();
    if (Input::GetKeyDown(SwitchLeftTurnLightsKey)) SwitchLeftTurnSignal();
    if (Input::GetKeyDown(SwitchRightTurnLightsKey)) SwitchRightTurnSignal();
    if (Input::GetKeyDown(SwitchAlarmKey)) SwitchAlarm();
    if (Input::GetKeyDown(ConnectTrailerKey)) ConnectTrailer();
    if (Input::GetKeyDown(ResetCarKey)) ResetCar();
    if (Input::GetKeyDown(RestoreCarKey)) RestoreCar();
    if (Input::GetKeyDown(ChangeViewKey)) ChangeView();
    if (Input::GetKeyDown(EnterExitKey)) TryExitFromCar();
}

void CarControllerInput::ReadNamedBindings() {
    // Reading the presses also uses them up, so this is called once a frame and the result shared
    // by the checks below.
    const Vec2 dpad = ReadDpadPresses();
    TargetHorizontal = Input::GetAxis(SteerAxis);
    // Acceleration and braking have an axis each here, and their values are taken as they come,
    // without clamping.
    _acceleration = Input::GetAxis(AccelerationAxis);
    _brakeReverse = Input::GetAxis(BrakeReverseAxis);
    _boost = Input::GetButton(BoostButton);
    _handBrake = Input::GetButton(HandBrakeButton);
    _pitch = Input::GetAxis(PitchAxis);

    if (Input::GetButtonDown(NextGearButton)) NextGear();
    if (Input::GetButtonDown(PrevGearButton)) PrevGear();
    if (Input::GetButtonDown(SwitchLightsButton)) SwitchLights();
    // The d-pad doubles the buttons: left and right for the turn signals, down for the alarm, up
    // for the trailer. Button and d-pad in the same frame give one command, not two.
    if (Input::GetButtonDown(SwitchLeftTurnLightsButton) || dpad.x < 0.f) SwitchLeftTurnSignal();
    if (Input::GetButtonDown(SwitchRightTurnLightsButton) || dpad.x > 0.f) SwitchRightTurnSignal();
    if (Input::GetButtonDown(SwitchAlarmButton) || dpad.y < 0.f) SwitchAlarm();
    if (Input::GetButtonDown(ConnectTrailerButton) || dpad.y > 0.f) ConnectTrailer();
    if (Input::GetButtonDown(ResetCarButton)) ResetCar();
    if (Input::GetButtonDown(RestoreCarButton)) RestoreCar();
    if (Input::GetButtonDown(ChangeViewButton)) ChangeView();
    if (Input::GetButtonDown(EnterExitButton)) TryExitFromCar();
}

Vec2 CarControllerInput::ReadDpadPresses() {
    // Truncation drops partial deflection: 0.7 becomes 0, and just a full 1 or -1 counts.
    const Vec2 now{std::trunc(Input::GetAxis(DpadX)), std::trunc(Input::GetAxis(DpadY))};
    const Vec2 before = std::exchange(PrevDpadValue, now);
    // An axis reports only when it leaves zero: readings of 0, 1, 1, 0 give 0, 1, 0, 0. A jump
    // from -1 straight to 1 reports nothing, as it did not pass through zero.
    return {before.x == 0.f ? now.x : 0.f, before.y == 0.f ? now.y : 0.f};
}

void CarControllerInput::NextGear() {
    if (Car) Car->NextGear();
}

void CarControllerInput::PrevGear() {
    if (Car) Car->PrevGear();
}

void CarControllerInput::SwitchLights() {
    // CarLighting is empty before Initialize and for a car without that component, and the light
    // commands then do nothing.
    if (CarLighting) CarLighting->SwitchMainLights();
}

void CarControllerInput::SwitchLeftTurnSignal() {
    if (CarLighting) CarLighting->TurnsEnable(TurnsStates::Left);
}

void CarControllerInput::SwitchRightTurnSignal() {
    if (CarLighting) CarLighting->TurnsEnable(TurnsStates::Right);
}

void CarControllerInput::SwitchAlarm() {
    if (CarLighting) CarLighting->TurnsEnable(TurnsStates::Alarm);
}

void CarControllerInput::ConnectTrailer() {
    if (Car) Car->TryConnectDisconnectTrailer();
}

void CarControllerInput::ResetCar() {
    // Resetting and restoring go through Vehicle rather than Car, so they do not need the vehicle
    // to be a car.
    if (Vehicle) Vehicle->ResetVehicle();
}

void CarControllerInput::RestoreCar() {
    if (Vehicle) Vehicle->RestoreVehicle(true);
}

void CarControllerInput::TryExitFromCar() {
    // The player is looked up among the parents on each call; without one, the command does
    // nothing.
    if (auto* player = GetComponentInParent<PlayerController>()) player->ExitFromCar();
}

} // namespace Zelvan
