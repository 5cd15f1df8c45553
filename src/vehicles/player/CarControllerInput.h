/*
 * Holds the bindings, the current driving values and the commands of one player's input. The car
 * reads the values through the ICarControl getters, while device reading in OnFrame and the
 * on-screen controls write them, so the last writer in a frame wins. Steering is the exception:
 * writers set a target, and the value that the car sees follows it at a limited speed. Camera
 * turning is left in public fields for others to read, and two events report a change of view and
 * the destruction of the component.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"
#include "vehicles/base/ICarControl.h"
#include "vehicles/player/InitializePlayer.h"

namespace Zelvan {

class CarLighting;

/// Turns keys, game pad, mouse and touches into the player's driving, one-shot commands and camera turning.
/// The on-screen controls drive through the same setters and commands.
class CarControllerInput : public InitializePlayer, public ICarControl {
    DECLARE_TYPE(CarControllerInput, InitializePlayer)

public:
    // At 10, going from full left to full right, -1 to 1, takes 0.2 s.
    float HorizontalChangeSpeed = 10.f; ///< Steering units per second.
    // When set, the view turns only while the left button is held after a press that began outside
    // the UI. Otherwise mouse travel is enough.
    bool RotateCameraWithMousePressed = false;
    bool UseBindingsFromInputManager = false; ///< Named axes and buttons instead of the keys.

    std::string HorizontalAxis = "Horizontal";
    // The positive half accelerates, the negative half brakes or reverses.
    std::string VerticalAxis = "Vertical";
    // Sets the pitch to 1 while held; PichDownKey sets it to -1.
    KeyCode PichUpKey = KeyCode::Keypad8;
    KeyCode PichDownKey = KeyCode::Keypad2;
    KeyCode NextGearKey = KeyCode::LeftShift;
    KeyCode PrevGearKey = KeyCode::RightShift;
    KeyCode SwitchLightsKey = KeyCode::L;
    KeyCode SwitchLeftTurnLightsKey = KeyCode::Q;
    KeyCode SwitchRightTurnLightsKey = KeyCode::E;
    KeyCode SwitchAlarmKey = KeyCode::X;
    KeyCode ConnectTrailerKey = KeyCode::T;
    KeyCode ResetCarKey = KeyCode::R;
    KeyCode RestoreCarKey = KeyCode::F2;
    KeyCode ChangeViewKey = KeyCode::C;
    KeyCode HandBrakeKey = KeyCode::Space;
    KeyCode BoostKey = KeyCode::LeftAlt;
    KeyCode EnterExitKey = KeyCode::F;

    // From here on, the names are looked up only when UseBindingsFromInputManager is set, apart
    // from the two mouse axes, which serve the camera in both modes.
    std::string SteerAxis = "Steer";
    std::string AccelerationAxis = "Acceleration";
    std::string BrakeReverseAxis = "BrakeReverse";
    std::string PitchAxis = "Pitch";
    std::string NextGearButton = "NextGear";
    std::string PrevGearButton = "PrevGear";
    std::string SwitchLightsButton = "SwitchLights";
    std::string SwitchLeftTurnLightsButton = "SwitchLeftTurnLights";
    std::string SwitchRightTurnLightsButton = "SwitchRightTurnLights";
    std::string SwitchAlarmButton = "SwitchAlarm";
    std::string ConnectTrailerButton = "ConnectTrailer";
    std::string ResetCarButton = "ResetCar";
    std::string RestoreCarButton = "RestoreCar";
    std::string ChangeViewButton = "ChangeView";
    std::string HandBrakeButton = "HandBrake";
    std::string BoostButton = "Boost";
    std::string EnterExitButton = "EnterExit";
    // Must reach a full 1 or -1 to count as a press.
    std::string DpadX = "DpadX";
    std::string DpadY = "DpadY";
    std::string MouseX = "Mouse X";
    std::string MouseY = "Mouse Y";

    Vec2 ViewDelta; ///< This frame's camera turning, in pixels or axis units.
    // True while the player, by finger or mouse, is turning the camera.
    bool ManualCameraRotation = false;
    float TargetHorizontal = 0.f; ///< The steering that `Horizontal` follows.
    // Set by Initialize and left set by Uninitialize.
    bool IsFirstPlayer = false;
    // Raised by ChangeView with or without a car.
    Event<> OnChangeViewAction;
    Event<> OnDestroyAction;
    static inline int GamepadP1no = 0, GamepadP2no = 0;

    float Acceleration() const override { return _acceleration; }
    float BrakeReverse() const override { return _brakeReverse; }
    float Horizontal() const override { return _horizontal; }
    float Pitch() const override { return _pitch; }
    bool HandBrake() const override { return _handBrake; }
    bool Boost() const override { return _boost; }

    // The setters store the value as given, without clamping. On the desktop the next reading of
    // the keys replaces it; on mobile it holds for as long as a finger is down.
    void SetAcceleration(float value) { _acceleration = value; }
    void SetBrakeReverse(float value) { _brakeReverse = value; }
    // Sets the target, so on-screen steering is eased just like the keys.
    void SetSteer(float value) { TargetHorizontal = value; }
    void SetPitch(float value) { _pitch = value; }
    void SetHandBrake(bool value) { _handBrake = value; }
    void SetBoost(bool value) { _boost = value; }
    // Lasts until the next OnFrame, which writes ViewDelta from the touches or the mouse.
    void SetViewDelta(Vec2 value) { ViewDelta = value; }

    // Commands that need a car do nothing without one.
    void NextGear();
    void PrevGear();
    void SwitchLights();
    void SwitchLeftTurnSignal();
    void SwitchRightTurnSignal();
    void SwitchAlarm();
    void ConnectTrailer();
    void ResetCar();
    void RestoreCar();
    void ChangeView() { OnChangeViewAction.Raise(); }
    void TryExitFromCar();

    /// A car with a path-following driver keeps it.
    bool Initialize(VehicleController* vehicle) override;
    // Gives up the car only if this is still its control.
    void Uninitialize() override;

    void OnFrame() override;
    void OnDestroy() override { OnDestroyAction.Raise(); }

private:
    // Stands in RotateTouchId when no finger is followed.
    static constexpr int NoFinger = -1;

    void ReadCameraTouches();
    void PickRotatingFinger(int touchCount);
    void ReadCameraMouse();
    void UpdateKeys();
    void ReadGameKeys();
    void ReadDrivingKeys();
    void ReadNamedBindings();
    /// The d-pad directions that went down in this frame, as -1, 0 or 1 on each axis.
    Vec2 ReadDpadPresses();

    // What the getters return. `_horizontal` is changed in OnFrame alone, on its way to
    // TargetHorizontal.
    float _horizontal = 0.f, _acceleration = 0.f, _brakeReverse = 0.f, _pitch = 0.f;
    bool _handBrake = false, _boost = false;
    // Found on the car by Initialize and dropped by Uninitialize.
    Ref<Zelvan::CarLighting> CarLighting;
    // Decided at the press and kept until the next one, so a drag that leaves a button still does
    // not turn the view.
    bool _mousePressedOverUi = false;
    // The number of fingers at the last choice; a difference means that one has landed or lifted.
    int TouchCount = 0;
    int RotateTouchId = 0;
    // The truncated d-pad reading of the previous call, against which a new press is told from a
    // held one.
    Vec2 PrevDpadValue;
};

} // namespace Zelvan
