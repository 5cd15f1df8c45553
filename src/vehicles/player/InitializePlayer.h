#pragma once

#include "engine/scene/Component.h"

namespace Zelvan {

class CarController;
class GameController;
class VehicleController;

/// A part of the player object that follows one car. Its object is on only while it is bound.
class InitializePlayer : public Component {
    DECLARE_TYPE(InitializePlayer, Component)

public:
    Ref<VehicleController> TargetVehicle; ///< Optional: bound at the start.

    Ref<VehicleController> Vehicle;
    Ref<CarController> Car;
    bool IsInitialized = false;

    /// Null in a scene without one.
    static Zelvan::GameController* GameController();

    /// Binds it; false, with an error line, when the vehicle is not a car.
    virtual bool Initialize(VehicleController* vehicle);
    virtual void Uninitialize();

    void OnStart() override;
};

} // namespace Zelvan
