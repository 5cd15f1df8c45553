/*
 * Couples a trailer to a car with a joint, draws the two together, then lets the trailer's wheels
 * and lights follow the car. ConnectVehicle sets up or releases the link; the physics step does
 * the rest, moving the leg, closing the gap and clearing the joint after an uncoupling.
 * ConnectedToCar says which car is meant and the joint whether the link holds, so each step
 * compares the two.
 */
#include "vehicles/trailer/TrailerController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "vehicles/car/CarController.h"
#include "vehicles/lights/CarLighting.h"
#include "vehicles/wheels/Wheel.h"

namespace Zelvan {
namespace {

constexpr JointSpring SlackSpring{10'000'000.f, 1'000'000.f};
constexpr float SupportSpeed = 1.f;    ///< m/s.
constexpr float CoupledGap = 0.05f;    ///< Metres.
constexpr float SmallestSlack = 0.01f; ///< Metres.
constexpr float WakingTorque = 1e-7f;

} // namespace

DEFINE_TYPE(TrailerController) {
    FIELDS(TrailerConnectorPosition, TrailerSupportObject, ConnectedSupportPosition, DisconnectedSupportPosition);
    FIELDS(ConnectSpeed, JointConfig);
}

void TrailerController::Initialize() {
    VehicleController::Initialize();
    if (!TrailerSupportObject) Log::Error("[{}] trailer without TrailerSupportObject", Object().Name);
}

// The old car is released before the new one is taken, so going straight from one car to another
// leaves no subscription or borrowed lights behind.
void TrailerController::ConnectVehicle(CarController* car) {
    // Looked up here, since a full truck couples its trailer before that is initialised.
    if (!_carLighting) _carLighting = GetComponent<CarLighting>();
    const auto lendLights = [](const CarController& to, CarLighting* lights) {
        auto* lighting = to.GetComponent<CarLighting>();
        if (!lighting) return;
        lighting->AdditionalLighting = lights;
        // Every later command repeats on the trailer, so it must start from what the car shows now.
        if (lights) lights->TakeUpLampsOf(*lighting);
    };

    if (ConnectedToCar) {
        ConnectedToCar->AfterResetVehicleAction.Unsubscribe(this);
        lendLights(*ConnectedToCar, nullptr);
        if (_carLighting) _carLighting->SwithOffAllLights();
    }
    // Set before CreateJoint, whose helpers read the car through this field.
    ConnectedToCar = car;
    if (!car) return;
    CreateJoint();
    car->AfterResetVehicleAction.Subscribe(this, &TrailerController::LineUpBehindCar);
    lendLights(*car, _carLighting);
}

void TrailerController::CreateJoint() {
    // Uncoupled and coupled again within one step, the trailer still has its last joint.
    DestroyImmediate(ConfigurableJoint);

    // The joint's angles count from this pose: straight behind the car.
    const Quat rotation = GetTransform().Rotation();
    GetTransform().SetRotation(ConnectedToCar->GetTransform().Rotation());
    ConfigurableJoint = &Object().AddComponent<::ConfigurableJoint>();
    ConfigureJoint(*ConfigurableJoint);
    ConfigurableJoint->SetConnectedBody(ConnectedToCar->RB);
    GetTransform().SetRotation(rotation);

    // Measured once the trailer's own rotation is back, since turning it moves its connector. With
    // a limit equal to the gap the joint has nothing to pull at first; StepWheels then reels it
    // in.
    ConfigurableJoint->LinearLimit = ConnectorGap();
    AfterJointCreate = true;
}

void TrailerController::ConfigureJoint(::ConfigurableJoint& joint) const {
    joint.AutoConnectedAnchor = false;
    joint.ConnectedAnchor = ConnectedToCar->TrailerConnectorPosition->LocalPosition();
    joint.Anchor = TrailerConnectorPosition->LocalPosition();
    joint.Axis = JointConfig.Axis;
    joint.XMotion = JointConfig.XMotion;
    joint.YMotion = JointConfig.YMotion;
    joint.ZMotion = JointConfig.ZMotion;
    joint.AngularXMotion = JointConfig.AngularXMotion;
    joint.AngularYMotion = JointConfig.AngularYMotion;
    joint.AngularZMotion = JointConfig.AngularZMotion;
    joint.HighAngularXLimit = JointConfig.HighAngularXLimit;
    joint.LowAngularXLimit = JointConfig.LowAngularXLimit;
    joint.AngularYLimit = JointConfig.AngularYLimit;
    joint.AngularZLimit = JointConfig.AngularZLimit;
    joint.LinearLimitSpring = SlackSpring;
    joint.BreakForce = JointConfig.BrakeForce;
    joint.BreakTorque = JointConfig.BreakTorque;
}

float TrailerController::ConnectorGap() const {
    return Distance(ConnectedToCar->TrailerConnectorPosition->Position(), TrailerConnectorPosition->Position());
}

// Left where it lay, it would tear the coupling off a car that has just been set back on its wheels.
void TrailerController::LineUpBehindCar() {
    const Quat rotation = ConnectedToCar->GetTransform().Rotation();
    const Vec3 hitch = ConnectedToCar->TrailerConnectorPosition->Position();
    ForceResetSpeed();
    // The origin goes where the connector meets the hitch: unrotated, a hitch at z = -3 and a
    // connector at local z = 4 put the trailer at z = -7.
    GetTransform().SetPose(hitch - rotation * TrailerConnectorPosition->LocalPosition(), rotation);
}

void TrailerController::OnPhysicsStep() {
    if (!_active) return;
    VehicleController::OnPhysicsStep();
    MoveSupport();
    // Comes before StepWheels, so that a joint left over from an uncoupling is gone before its
    // slack could keep the wheels unbraked.
    StepCoupling();
    StepWheels();
}

void TrailerController::MoveSupport() {
    if (!TrailerSupportObject) return;
    Transform& leg = TrailerSupportObject->GetTransform();
    const Vec3 target = ConnectedToCar ? ConnectedSupportPosition : DisconnectedSupportPosition;
    if (Nearly(leg.LocalPosition(), target)) return;
    leg.SetLocalPosition(MoveTowards(leg.LocalPosition(), target, SupportSpeed * Time::Step));
}

void TrailerController::StepCoupling() {
    // A car without a joint means that the coupling is gone, for instance torn by too great a
    // force. The car's answer comes back through ConnectVehicle and may clear the field, so it is
    // tested afresh below.
    if (ConnectedToCar && !ConfigurableJoint) ConnectedToCar->TryConnectDisconnectTrailer();
    if (!ConnectedToCar) {
        DestroyImmediate(ConfigurableJoint);
        AfterJointCreate = false;
    }
    if (!AfterJointCreate) return;
    // Speed is wiped in each step until the connectors are within 0.05 m, so the pull does not
    // build up into a swing.
    RB->SetVelocity(Vec3::Zero);
    RB->SetAngularVelocity(Vec3::Zero);
    AfterJointCreate = ConnectorGap() >= CoupledGap;
}

void TrailerController::StepWheels() {
    float torque = 0.f, brake = 1.f;
    if (ConfigurableJoint && ConfigurableJoint->LinearLimit > 0.f) {
        float& slack = ConfigurableJoint->LinearLimit;
        // Lerp alone would only approach zero, so the last centimetre is dropped at once. With a
        // step of 0.02 s and ConnectSpeed 2, a slack of 0.5 m becomes 0.48 m.
        slack = slack < SmallestSlack ? 0.f : Math::Lerp(slack, 0.f, Time::Step * ConnectSpeed);
        torque = WakingTorque;
        brake = 0.f;
    } else if (ConnectedToCar) {
        torque = ConnectedToCar->CurrentGear() == CarController::NeutralGear ? 0.f : WakingTorque;
        // Parked on a hill, the car's hand-brake wheels alone cannot hold the trailer's weight as well.
        brake = ConnectedToCar->InHandBrake() ? 1.f : ConnectedToCar->CurrentBrake;
    }
    for (Wheel* wheel : Wheels) {
        // Forced, because a wheel that is not a drive wheel would otherwise ignore the torque.
        wheel->SetMotorTorque(torque, true);
        wheel->SetBrakeTorque(brake);
    }
}

} // namespace Zelvan
