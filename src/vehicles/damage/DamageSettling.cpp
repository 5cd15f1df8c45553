#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "vehicles/damage/VehicleDamageController.h"

namespace Zelvan {
namespace {

/// A collision piece this close to a contact's plane took part in the contact, metres: contacts are reported a little
/// before the surfaces meet.
constexpr float TouchingDistance = 0.05f;

} // namespace

float VehicleDamageController::CollisionReach(Vec3 direction) const {
    float reach = -Math::Infinity;
    for (const DamageMeshData& mesh : DamageableMeshes) {
        if (!mesh.MeshCollider || !mesh.MeshCollider->IsActiveAndEnabled() || !mesh.Transform) continue;
        const Mat4& toWorld = mesh.Transform->LocalToWorld();
        for (Vec3 vertex : mesh.Verts) reach = Math::Max(reach, Dot(toWorld.MultiplyPoint(vertex), direction));
    }
    return reach;
}

// The solver has stopped the body against its whole shape before the hit is reported, so a dent alone would leave the
// crushed end hanging in front of what it hit. The body follows the dent until its collision pieces reach as far
// towards the obstacle as they did before it, and never further, so that it cannot be pushed into anything.
void VehicleDamageController::SettleIntoDent(const DamageData& data, Vec3 towardsObstacle, float reachBefore) {
    if (!_body || _body->IsKinematic()) return;
    // The contact was found before the step moved the body, which may since have bounced back by a step's travel.
    const float bounce = Math::Max(0.f, -Dot(_body->Velocity(), towardsObstacle)) * Time::Step;
    // A hit that came through something other than the collision pieces leaves the body where it is.
    if (reachBefore + bounce < Dot(data.DamagePoint, towardsObstacle) - TouchingDistance) return;
    const float withdrawal = reachBefore - CollisionReach(towardsObstacle);
    if (withdrawal <= 0.f) return;
    _body->MovePosition(_body->Position() + towardsObstacle * withdrawal);
    _settled += GetTransform().InverseTransformDirection(towardsObstacle * withdrawal);
}

// A repaired body takes back the room that its dents gave it, or its whole shape would stand inside what it hit.
Vec3 VehicleDamageController::TakeSettledOffset() { return UprightRotation() * -std::exchange(_settled, Vec3::Zero); }

} // namespace Zelvan
