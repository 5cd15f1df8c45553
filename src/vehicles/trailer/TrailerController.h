#pragma once

#include "engine/physics/ConfigurableJoint.h"
#include "vehicles/base/VehicleController.h"

namespace Zelvan {

class CarController;
class CarLighting;

/// How a coupling may move. Limits are in degrees.
struct ConfigurableJointConfig {
    Vec3 Axis = Vec3::Up;
    JointMotion XMotion = JointMotion::Locked;
    JointMotion YMotion = JointMotion::Limited;
    JointMotion ZMotion = JointMotion::Locked;
    JointMotion AngularXMotion = JointMotion::Limited;
    JointMotion AngularYMotion = JointMotion::Limited;
    JointMotion AngularZMotion = JointMotion::Limited;
    float HighAngularXLimit = 100.f;
    float LowAngularXLimit = -100.f;
    float AngularYLimit = 20.f;
    float AngularZLimit = 13.f;
    float BrakeForce = 5'000'000.f;  ///< The force that breaks it, N.
    float BreakTorque = 5'000'000.f; ///< N·m.
};

/// A towed trailer. Parked, it stands braked on its leg; coupled, it follows the car's brake and lights.
class TrailerController : public VehicleController {
    DECLARE_TYPE(TrailerController, VehicleController)

public:
    Ref<Transform> TrailerConnectorPosition;
    Ref<SceneObject> TrailerSupportObject;
    Vec3 ConnectedSupportPosition;
    Vec3 DisconnectedSupportPosition;
    float ConnectSpeed = 2.f; ///< How fast a new coupling's slack is pulled in, per second.
    ConfigurableJointConfig JointConfig;

    Ref<CarController> ConnectedToCar;
    Ref<::ConfigurableJoint> ConfigurableJoint;
    bool AfterJointCreate = false; ///< The coupling is being pulled together.

    /// Null uncouples. The car's `TryConnectDisconnectTrailer` calls it.
    void ConnectVehicle(CarController* car);

    void Initialize() override;
    void OnPhysicsStep() override;

private:
    void CreateJoint();
    void ConfigureJoint(::ConfigurableJoint& joint) const;
    float ConnectorGap() const;
    void LineUpBehindCar();
    void MoveSupport();
    void StepCoupling();
    void StepWheels();

    Ref<CarLighting> _carLighting;
};

} // namespace Zelvan
