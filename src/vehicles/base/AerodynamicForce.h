#pragma once

#include "engine/scene/Component.h"

namespace Zelvan {

class VehicleController;

/// Presses on the vehicle's body at this object's position, in proportion to the speed.
class AerodynamicForce : public Component {
    DECLARE_TYPE(AerodynamicForce, Component)

public:
    float MaxForvardForce = 0.f; ///< N.
    float MaxUpForce = -1000.f;  ///< N.
    float MaxSpeed = 100.f;      ///< The speed at which the force is full, m/s.
    Ref<VehicleController> Vehicle;

    void OnStart() override;
    void OnPhysicsStep() override;
};

} // namespace Zelvan
