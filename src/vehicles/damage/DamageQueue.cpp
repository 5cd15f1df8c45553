/*
 * Turns a collision into one queued hit per contact point, then applies the hits in batches.
 * OnCollision drops weak collisions and applies a fresh one at once, while a lasting contact only
 * queues its hits for a later ChecDamageQueue call. Meshes are uploaded and part damage is handed
 * on once per batch.
 */
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "shell/logging/LoggerHelper.h"
#include "vehicles/damage/DamageableObject.h"
#include "vehicles/damage/VehicleDamageController.h"

namespace Zelvan {
namespace {

constexpr float ImpulseScale = 0.001f; ///< Brings an impulse into the range of a speed.
constexpr float LightBodyRatio = 0.1f;

} // namespace

void DamageableObjectData::ApplyDamage() {
    // The sum is emptied as it is read, so the next batch cannot count it again.
    const float damage = std::exchange(Damage, 0.f);
    if (damage > 0.f && DamageableObject) DamageableObject->SetDamage(damage);
}

void VehicleDamageController::OnCollision(const Collision& collision, bool fromStayCollistion) {
    EnsureInitialized();
    // Checked once per collision, so its contacts may carry the queue past the limit.
    if (int(DamageQueue.size()) > MaxDamageQueueCount) return;

    // The limit applies after scaling: a raw impulse of 5000 is compared as 5.
    const Vec3 impulse = ClampLength(collision.Impulse * ImpulseScale, MaxImpulseMagnitude);
    const float speed = collision.RelativeVelocity.Length();
    const float massFactor = MassFactorAgainst(collision.Body);
    // A lasting contact has little speed left: what crushes then is the impulse.
    const bool crushing = fromStayCollistion && impulse.Length() >= speed;
    const float strength = crushing ? impulse.Length() : speed;
    // With the factor of 3 set in Initialize, a strength of 0.3 gives 0.9 and is dropped, while
    // 0.5 gives 1.5 and counts.
    if (strength * DamageFactor <= 1.f) return;

    const int count = Math::Min(int(collision.Contacts.size()), MaxContactPoints);
    for (int i = 0; i < count; ++i) {
        const ContactPoint& contact = collision.Contacts[size_t(i)];
        DamageData data{contact.Point, crushing ? impulse : collision.RelativeVelocity,
                        crushing ? collision.Impulse.Normalized() : contact.Normal, massFactor, 1.f / float(count)};
        // A force pointing away from the centre is turned round together with its normal, so that
        // a lasting contact dents inwards.
        if (fromStayCollistion && Dot(data.DamageForce, contact.Point - CenterPoint()) > 0.f) {
            data.DamageForce = -data.DamageForce;
            data.SurfaceNormal = -data.SurfaceNormal;
        }
        AddDamageToQueue(data);
        if (EnableLogAndGizmo) RecordGizmo(data);
    }
    if (EnableLogAndGizmo) Log::Info("{} {}", crushing ? "impuls" : "relativeVelocity", strength);
    if (!fromStayCollistion) ChecDamageQueue();
}

float VehicleDamageController::MassFactorAgainst(const RigidBody* other) {
    if (!other || other->IsKinematic()) return 1.f;
    if (!_body) _body = GetComponent<RigidBody>();
    if (!_body) {
        Code::Helpers::LoggerHelper::LogError(Object().Name + " VehicleDamageController RB == null");
        return 1.f;
    }
    // A body of 40 kg against 1000 kg gives 0.04 and so a factor of 0.2; above a tenth of this
    // mass the hit counts in full.
    const float ratio = Math::Clamp01(other->Mass() / _body->Mass());
    return ratio <= LightBodyRatio ? std::sqrt(ratio) : 1.f;
}

void VehicleDamageController::RecordGizmo(const DamageData& data) {
    CurrentGizmoIndex = (CurrentGizmoIndex + 1) % int(GizmosData.size());
    GizmosData[size_t(CurrentGizmoIndex)] = {data.DamagePoint, data.SurfaceNormal, data.DamageForce};
}

void VehicleDamageController::ChecDamageQueue() {
    if (DamageQueue.empty()) return;
    // Hits beyond MaxContactPoints stay queued for the next call, which bounds the work of one
    // batch.
    for (int applied = 0; applied < MaxContactPoints && !DamageQueue.empty(); ++applied) {
        const DamageData data = DamageQueue.front();
        DamageQueue.pop_front();
        DoSetDamage(data);
    }
    for (DamageMeshData& mesh : DamageableMeshes)
        if (mesh.Damaged) mesh.Upload(CalculateNormals);
    for (DamageableObjectData& part : _damageableObjects) part.ApplyDamage();
}

} // namespace Zelvan
