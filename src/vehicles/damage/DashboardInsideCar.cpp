/*
 * Turns the car's speed and engine revs into needle angles each frame. OnStart finds the car among
 * the parents and destroys the whole object if there is none.
 */
#include "vehicles/damage/DashboardInsideCar.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "vehicles/car/CarController.h"

namespace Zelvan {

DEFINE_TYPE(DashboardInsideCar) {
    FIELDS(SpeedArrow, MaxSpeed, MinSpeedAngle, MaxSpeedAngle, RPMArrow, MinRPMAngle, MaxRPMAngle);
}

void DashboardInsideCar::OnStart() {
    Car = GetComponentInParent<CarController>();
    if (Car) return;
    Log::Error("Car in parent not found");
    Destroy(&Object());
}

void DashboardInsideCar::OnFrame() {
    // Returning before the needles are set leaves them where they stood at death.
    if (IsDead() || !Car) return;
    // A speed of 140 against a MaxSpeed of 280 is a share of 0.5, which lies at 135 degrees
    // between 30 and 240.
    PointNeedles(Math::InverseLerp(0.f, MaxSpeed, Car->CurrentSpeed),
                 Math::InverseLerp(0.f, Car->MaxRPM(), Car->EngineRPM));
}

void DashboardInsideCar::OnDisable() { PointNeedles(0.f, 0.f); }

void DashboardInsideCar::PointNeedles(float speedShare, float rpmShare) {
    const auto point = [](Transform* needle, float degrees) {
        if (needle) needle->SetLocalRotation(Quat::AngleAxis(degrees, Vec3::Forward));
    };
    point(SpeedArrow, Math::Lerp(MinSpeedAngle, MaxSpeedAngle, speedShare));
    point(RPMArrow, Math::Lerp(MinRPMAngle, MaxRPMAngle, rpmShare));
}

} // namespace Zelvan
