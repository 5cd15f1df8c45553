/*
 * Turns a rigid body a little further in each physics step.
 */
#include "shell/tools/development/RotateRB.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

DEFINE_TYPE(RotateRB) { FIELDS(RotateVelocity); }

void RotateRB::OnCreate() { _body = GetComponent<RigidBody>(); }

void RotateRB::OnPhysicsStep() {
    // Multiplying on the right turns the body about its own axes, not the world's.
    _body->MoveRotation(GetTransform().Rotation() * Quat::Euler(RotateVelocity * Time::Step));
}
