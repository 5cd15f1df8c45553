/*
 * Turns a finger's circling around the hub into a wheel angle, and that angle into steering from
 * -1 to 1. OnPointerDown notes where the finger starts, and OnFrame adds its turn since the
 * previous frame. A released wheel runs back to the angle that matches the drift, which is zero
 * when there is none.
 */
#include "vehicles/mobile/SteerWheelUI.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "vehicles/car/CarController.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/InputHelper.h"

namespace Zelvan::UI {

DEFINE_TYPE(SteerWheelUI) { FIELDS(MaxSteerWheelAngle, SteerWheelToDefaultSpeed); }

void SteerWheelUI::Init(CarControllerInput* userInput) { UserInput = userInput; }

Vec2 SteerWheelUI::Hub() const { return GetTransform().Position().XY(); }

void SteerWheelUI::OnPointerDown(PointerEventData& event) {
    WheelIsPressed = true;
    PrevTouchPos = Hub() - event.Position;
}

// A velocity angle of 45 degrees gives 0.5. Without a car, in reverse or at a speed of 1 or less
// there is no drift to allow for.
float SteerWheelUI::DriftShare() const {
    constexpr float FullLockDriftAngle = 90.f, MinSpeed = 1.f;
    const CarController* car = UserInput ? UserInput->Car.Get() : nullptr;
    const bool drivingForwards = car && car->VehicleDirection() >= 0 && car->CurrentSpeed > MinSpeed;
    return drivingForwards ? car->VelocityAngle / FullLockDriftAngle : 0.f;
}

void SteerWheelUI::FollowFinger() {
    const Vec2 touch = Hub() - InputHelper::GetNearestTouchPosition(Hub());
    // The new direction replaces the old one as they are compared, so each frame adds just its own
    // turn.
    const float turn = SignedAngle(std::exchange(PrevTouchPos, touch), touch);
    CurrentSteerAngle = Math::Clamp(CurrentSteerAngle + turn, -MaxSteerWheelAngle, MaxSteerWheelAngle);
}

void SteerWheelUI::OnFrame() {
    // The angle is divided by this maximum below.
    if (MaxSteerWheelAngle <= 0.f) return;
    const float drift = DriftShare();
    if (WheelIsPressed) FollowFinger();
    else
        CurrentSteerAngle =
            Math::MoveTowards(CurrentSteerAngle, drift * MaxSteerWheelAngle, SteerWheelToDefaultSpeed * Time::Delta());
    GetTransform().SetRotation(Quat::AngleAxis(CurrentSteerAngle, Vec3::Forward));
    // Counter-clockwise is positive and steers left, hence the minus. With a maximum of 180 and a
    // drift of 0.5, the released wheel settles at 90 degrees, which gives 0.5 - 0.5 = 0.
    HorizontalControl = Math::Clamp(drift - CurrentSteerAngle / MaxSteerWheelAngle, -1.f, 1.f);
}

} // namespace Zelvan::UI
