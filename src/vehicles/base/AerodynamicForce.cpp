/*
 * Pushes on the vehicle's body at this object's position with a force that grows with speed, and
 * removes itself at start when no vehicle is found.
 */
#include "vehicles/base/AerodynamicForce.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "vehicles/base/VehicleController.h"

namespace Zelvan {

DEFINE_TYPE(AerodynamicForce) { FIELDS(MaxForvardForce, MaxUpForce, MaxSpeed); }

void AerodynamicForce::OnStart() {
    Vehicle = GetComponentInParent<VehicleController>();
    if (Vehicle) return;
    Log::Error("VehicleController not found");
    Destroy(this);
}

void AerodynamicForce::OnPhysicsStep() {
    if (!Vehicle) return;
    const float share = Math::InverseLerp(0.f, MaxSpeed, Vehicle->CurrentSpeed);
    if (share == 0.f) return;
    // Given in this object's own axes, so turning the object turns the force. At 50 of 100 m/s the
    // share is 0.5, and -1000 N becomes -500 N.
    const Vec3 force = GetTransform().TransformDirection({0.f, MaxUpForce, MaxForvardForce}) * share;
    Vehicle->RB->AddForceAtPosition(force, GetTransform().Position());
}

} // namespace Zelvan
