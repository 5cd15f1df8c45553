#pragma once

#include <array>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Transform.h"

BoxCollider& AddBlock(Vec3 center, Vec3 size, Quat rotation = {});
/// Its top runs through the origin.
BoxCollider& AddFloor(Quat rotation = {});
RigidBody& AddCrate(Vec3 center, Vec3 size = Vec3::One, float mass = 10.f);

/// A box on four wheels with the default springs and tyres.
struct WheelRig {
    static constexpr float Mass = 1500.f, Wheelbase = 2.6f, Track = 1.6f;
    static constexpr Vec3 Size{1.7f, 0.5f, 4.f};
    /// Of its origin, with the springs slack.
    static constexpr float Height = 0.55f;

    Ref<RigidBody> Body;
    /// The front ones first.
    std::array<Ref<WheelCollider>, 4> Wheels;

    explicit WheelRig(Vec3 onGround = {}, Quat rotation = {});

    /// Both are for each wheel.
    void Drive(float torque) const;
    void Brake(float torque) const;
    void Steer(float degrees) const;
    /// Sets it rolling ahead.
    void Launch(float speed) const;
};
