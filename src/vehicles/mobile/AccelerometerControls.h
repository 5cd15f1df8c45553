#pragma once

#include "vehicles/mobile/BaseControls.h"

namespace Zelvan::UI {

/// Steers by the tilt of the device.
class AccelerometerControls : public BaseControls {
    DECLARE_TYPE(AccelerometerControls, BaseControls)

public:
    float DeadZone = 5.f;  ///< Degrees.
    float MaxAngle = 45.f; ///< Degrees beyond the dead zone for full lock.
    float AccelerometerLerpSpeed = 500.f;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnFrame() override;

private:
    float TiltShare() const;
    float DriftShare() const;

    float HorizontalAxis = 0.f;
};

} // namespace Zelvan::UI
