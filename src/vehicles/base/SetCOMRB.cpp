/*
 * Sets the body's centre of mass once at start, or logs an error and removes itself when there is
 * no body.
 */
#include "vehicles/base/SetCOMRB.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/RigidBody.h"

namespace Zelvan {

DEFINE_TYPE(SetCOMRB) { FIELDS(ComPos); }

void SetCOMRB::OnStart() {
    if (auto* body = GetComponent<RigidBody>()) return body->SetCenterOfMass(ComPos);
    Log::Error("[{}.SetCOMRB] Without Rigidbody", Object().Name);
    Destroy(this);
}

} // namespace Zelvan
