#pragma once

#include "vehicles/damage/DamageableObject.h"

namespace Zelvan {

class CarController;

/// The gauges in the cabin. Their needles turn about the local forward axis, and stick when the part dies.
class DashboardInsideCar : public DamageableObject {
    DECLARE_TYPE(DashboardInsideCar, DamageableObject)

public:
    Ref<Transform> SpeedArrow;
    float MaxSpeed = 280.f; ///< m/s.
    float MinSpeedAngle = 30.f;
    float MaxSpeedAngle = 240.f;
    Ref<Transform> RPMArrow;
    float MinRPMAngle = 30.f;
    float MaxRPMAngle = 240.f;
    Ref<CarController> Car;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void PointNeedles(float speedShare, float rpmShare);
};

} // namespace Zelvan
