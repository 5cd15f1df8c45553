/*
 * Steers by device tilt, with help in a slide. While enabled, each frame adds the tilt's share to
 * the drift's share, limits the sum to full lock, moves the axis towards it and hands it to the
 * car's input.
 */
#include "vehicles/mobile/AccelerometerControls.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "vehicles/car/CarController.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/InputHelper.h"

namespace Zelvan::UI {

namespace {
constexpr float RightAngle = 90.f;
constexpr float MinSpeedForDriftHelp = 1.f; ///< m/s.
} // namespace

DEFINE_TYPE(AccelerometerControls) { FIELDS(DeadZone, MaxAngle, AccelerometerLerpSpeed); }

void AccelerometerControls::OnEnable() { InputHelper::EnableAccelerometer(); }

void AccelerometerControls::OnDisable() { InputHelper::DisableAccelerometer(); }

// Asks for the sensor again when the application regains focus.
void AccelerometerControls::OnApplicationFocus(bool focused) {
    if (focused) InputHelper::EnableAccelerometer();
}

float AccelerometerControls::TiltShare() const {
    const float tilt = InputHelper::GetAccelerometerData().x * RightAngle;
    // Tilt is measured from the edge of the dead zone: a reading of 0.3 is 27 degrees, and (27 -
    // 5) / 45 gives about 0.49.
    return Math::Sign(tilt) * Math::InverseLerp(DeadZone, DeadZone + MaxAngle, std::abs(tilt));
}

float AccelerometerControls::DriftShare() const {
    const CarController* car = UserInput->Car;
    const bool helped =
        car && !car->InHandBrake() && car->VehicleDirection() >= 0 && car->CurrentSpeed > MinSpeedForDriftHelp;
    // Steers into the slide: a velocity angle of 18 degrees adds 0.2.
    return helped ? car->VelocityAngle / RightAngle : 0.f;
}

void AccelerometerControls::OnFrame() {
    if (!UserInput) return;
    const float goal = Math::Clamp(TiltShare() + DriftShare(), -1.f, 1.f);
    HorizontalAxis = Math::Lerp(HorizontalAxis, goal, Time::Delta() * AccelerometerLerpSpeed);
    UserInput->SetSteer(HorizontalAxis);
}

} // namespace Zelvan::UI
