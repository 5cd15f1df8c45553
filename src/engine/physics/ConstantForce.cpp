/*
 * Feeds a steady force to the body in the physics step; a sleeping body gets it only when the
 * force has changed, and AddForce then wakes it.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/RigidBody.h"

DEFINE_TYPE(ConstantForce) { FIELDS(Force); }

void ConstantForce::OnPhysicsStep() {
    const bool changed = Force != _appliedForce;
    _appliedForce = Force;
    if (Force == Vec3::Zero) return;
    RigidBody* body = GetComponent<RigidBody>();
    if (body && (changed || !body->IsSleeping())) body->AddForce(Force);
}
