/*
 * Makes bare physics objects for tests that need no full vehicle. They build on one another: a
 * floor is a large block, a crate is a block with a rigid body, and the rig is a crate with wheel
 * colliders as children. The rig's commands only set values on these, which show their effect as
 * the physics runs.
 */
#include "support/WheelRig.h"

BoxCollider& AddBlock(Vec3 center, Vec3 size, Quat rotation) {
    SceneObject& object = SceneObject::Create("Block");
    object.GetTransform().SetPose(center, rotation);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
}

// The centre lies 1 m below the origin along the floor's own normal, so the top passes through the
// origin at any tilt.
BoxCollider& AddFloor(Quat rotation) { return AddBlock(rotation * Vec3::Down, {4000.f, 2.f, 4000.f}, rotation); }

RigidBody& AddCrate(Vec3 center, Vec3 size, float mass) {
    RigidBody& body = AddBlock(center, size).Object().AddComponent<RigidBody>();
    body.Object().Name = "Crate";
    body.SetMass(mass);
    return body;
}

WheelRig::WheelRig(Vec3 onGround, Quat rotation)
    : Body(&AddCrate(onGround + rotation * Vec3::Up * Height, Size, Mass)) {
    // The crate was made upright at its final centre, so it is turned in place here.
    Body->GetTransform().SetRotation(rotation);
    for (size_t i = 0; i < Wheels.size(); ++i) {
        SceneObject& wheel = Body->Object().CreateChild("Wheel");
        // Index 0 lands at (-0.8, 0, 1.3) and index 3 at (0.8, 0, -1.3). `Steer` relies on indices
        // 0 and 1 being the front pair.
        wheel.GetTransform().SetLocalPosition(Vec3(i % 2 ? Track : -Track, 0.f, i < 2 ? Wheelbase : -Wheelbase) * 0.5f);
        Wheels[i] = &wheel.AddComponent<WheelCollider>();
    }
}

void WheelRig::Drive(float torque) const {
    for (WheelCollider* wheel : Wheels) wheel->SetMotorTorque(torque);
}

void WheelRig::Brake(float torque) const {
    for (WheelCollider* wheel : Wheels) wheel->SetBrakeTorque(torque);
}

void WheelRig::Steer(float degrees) const {
    Wheels[0]->SetSteerAngle(degrees);
    Wheels[1]->SetSteerAngle(degrees);
}

void WheelRig::Launch(float speed) const {
    Body->SetVelocity(Body->Rotation() * Vec3::Forward * speed);
    // Spin that matches the speed lets the rig roll from the first step instead of skidding.
    for (WheelCollider* wheel : Wheels) wheel->SetRpm(speed / (2.f * Math::Pi * wheel->Radius) * 60.f);
}
