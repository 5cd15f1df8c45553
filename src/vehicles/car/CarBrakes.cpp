/*
 * Sets the wheels' braking for one physics step. The first case that fits wins: handbrake, both
 * pedals at low speed, then ordinary braking with anti-lock.
 */
#include "vehicles/car/CarController.h"
#include "vehicles/wheels/Wheel.h"

namespace Zelvan {
namespace {

constexpr float BrakeStandSpeed = 5.f; ///< Below it, both pedals together spin the drive wheels; m/s.
constexpr float WeakestAntiLockSlip = 2.8f;
constexpr float AntiLockSlipPerStrength = 1.2f;

} // namespace

void CarController::StepBrakes() {
    ABSIsActive = false;
    if (InHandBrake()) {
        for (Wheel* wheel : Wheels) wheel->SetHandBrake(true);
        return;
    }
    if (CurrentAcceleration > 0.f && CurrentBrake > 0.f && CurrentSpeed < BrakeStandSpeed) {
        for (Wheel* wheel : Wheels) wheel->SetBrakeTorque(wheel->DriveWheel ? 0.f : CurrentBrake);
        return;
    }

    const bool antiLock = Steer.ABS > 0.f && CurrentBrake > 0.f;
    // More strength releases a wheel earlier: 0.5 gives a slip limit of 2.2, and 1 gives 1.6. The
    // choice is made afresh for each wheel on each step.
    const float lockingSlip = WeakestAntiLockSlip - AntiLockSlipPerStrength * Steer.ABS;
    for (Wheel* wheel : Wheels) {
        const bool released = antiLock && wheel->ForwardSlipNormalized > lockingSlip;
        ABSIsActive |= released;
        wheel->SetBrakeTorque(released ? 0.f : CurrentBrake);
    }
}

} // namespace Zelvan
