#pragma once

#include <string_view>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "vehicles/car/CarController.h"
#include "vehicles/ground/GroundConfig.h"

/// A driver whose pedals and wheel a test holds.
class ScriptedDriver : public Component, public Zelvan::ICarControl {
    DECLARE_TYPE(ScriptedDriver, Component)

public:
    float Throttle = 0.f, Brake = 0.f, Steering = 0.f;
    bool HandBrakePulled = false, Boosting = false;

    float Acceleration() const override { return Throttle; }
    float BrakeReverse() const override { return Brake; }
    float Horizontal() const override { return Steering; }
    float Pitch() const override { return 0.f; }
    bool HandBrake() const override { return HandBrakePulled; }
    bool Boost() const override { return Boosting; }
};

/// A wide flat with one of the game's own cars on it, facing +z. It needs a running engine.
class ProvingGround {
public:
    ProvingGround();

    Ref<SceneObject> Ground;
    Ref<Zelvan::CarController> Car;
    Ref<ScriptedDriver> Driver;

    /// Replaces the car by an active one whose engine runs.
    void PutCar(std::string_view id);
    /// Sets the car rolling straight ahead.
    void Launch(float kilometresPerHour);
    /// A wall across the way, just ahead of the car.
    SceneObject& PutWallAhead();
    float Speed() const { return Car->RB->Velocity().Length() * 3.6f; } ///< km/h.
    Vec3 Position() const { return Car->RB->Position(); }
    /// How far the most dented vertex lies from its place, metres.
    float DeepestDent() const;
};
