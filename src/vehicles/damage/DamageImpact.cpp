/*
 * Applies one recorded hit to the vehicle. DoSetDamage() drops grazing hits, turns the rest into
 * an Impact with a push, a damage amount and a radius, and passes that to the meshes, the
 * damageable parts, the moving parts and the detachable parts in turn, each scaled by distance
 * through StrengthAt(). Dent() changes only the vertices held in DamageMeshData and sets its flag;
 * the Upload() there sends them on to the mesh.
 */
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"
#include "vehicles/damage/DetachableObject.h"
#include "vehicles/damage/MoveableDO.h"
#include "vehicles/damage/VehicleDamageController.h"

namespace Zelvan {
namespace {

constexpr float HitFactorScale = 0.3f;
constexpr float GrazingHitFactor = 0.02f;
constexpr float MetresPerForce = 0.01f;
constexpr float NoiseOffset = 0.5f; ///< Centres the noise on 1.

Vec3 CenterOf(const DamageableObject& part) { return part.GetTransform().TransformPoint(part.LocalCenterPoint); }

} // namespace

/// What one record does at its centre, in world space, and how that fades with distance.
struct VehicleDamageController::Impact {
    Vec3 Point;
    Vec3 Push; ///< Metres.
    float Damage;
    float Share; ///< Of its collision.
    float Radius;
    // Only a reference, so an Impact must not outlive the curve it was built with.
    const Curve& Falloff;

    /// Nothing outside the radius.
    std::optional<float> StrengthAt(Vec3 offset) const {
        const float squaredDistance = offset.SquaredLength();
        if (squaredDistance >= Radius * Radius) return std::nullopt;
        // The curve is read at the squared share of the radius, so halfway out it is read at 0.25.
        // A radius of 0 has already returned above, so nothing divides by zero.
        return Falloff.Evaluate(squaredDistance / (Radius * Radius));
    }
};

void VehicleDamageController::DoSetDamage(const DamageData& data) {
    const Vec3 force = ClampLength(data.DamageForce, MaxCollisionMagnitude);
    const Vec3 direction = force.Normalized();
    const Vec3 towardsCenter = (CenterPoint() - data.DamagePoint).Normalized();
    // A square hit aimed at the centre gives 1 * 2 * 0.3 = 0.6; one that moves across the line to
    // the centre gives at most 0.3, and one straight away from it gives 0.
    const float hitFactor =
        Math::Clamp01(Dot(data.SurfaceNormal, direction)) * (Dot(direction, towardsCenter) + 1.f) * HitFactorScale;
    if (hitFactor <= GrazingHitFactor) return;

    const float amount = force.Length() * DamageFactor * data.MassFactor;
    // The radius leaves out hitFactor, so a slanting hit reaches as far as a square one but dents
    // less deeply. MassFactor scales the damage and the radius, not the push.
    const Impact impact{.Point = data.DamagePoint,
                        .Push = force * (DamageFactor * hitFactor * MetresPerForce * DeformMultiplier),
                        .Damage = amount * hitFactor,
                        .Share = data.DamageMultiplier,
                        .Radius = MaxDeformRadiusInMaxMag * amount / MaxCollisionMagnitude,
                        .Falloff = DamageDistanceCurve};
    const Vec3 towardsObstacle = -data.SurfaceNormal.Normalized();
    // Must be taken before Dent() moves the vertices, as SettleIntoDent() is given the earlier
    // reach.
    const float reachBefore = CollisionReach(towardsObstacle);
    for (DamageMeshData& mesh : DamageableMeshes) Dent(mesh, impact);
    HurtParts(impact);
    PushParts(impact);
    LoosenParts(impact);
    // Last, since the parts measure their distance to the hit where the body was struck.
    SettleIntoDent(data, towardsObstacle, reachBefore);
    OnDamageAction.Raise(data);
}

void VehicleDamageController::Dent(DamageMeshData& mesh, const Impact& impact) const {
    if (!mesh.Transform || !::IsAlive(mesh.Mesh)) return;
    const Vec3 point = mesh.Transform->InverseTransformPoint(impact.Point);
    if (!mesh.Mesh->Bounds().Intersects(Bounds::FromSize(point, Vec3::One * impact.Radius))) return;

    const Vec3 push = mesh.Transform->InverseTransformDirection(impact.Push);
    const float frequency = float(NoiseSize);
    for (Vec3& vertex : mesh.Verts) {
        const float strength = impact.StrengthAt(vertex - point).value_or(0.f);
        // Skipping untouched vertices keeps the hit from flagging a mesh that it did not change.
        if (strength == 0.f) continue;
        const float noise =
            UseNoise ? Math::PerlinNoise(frequency * vertex.x, frequency * vertex.y) + NoiseOffset : 1.f;
        vertex += push * (strength * noise);
        mesh.Damaged = true;
    }
}

void VehicleDamageController::HurtParts(const Impact& impact) {
    for (DamageableObjectData& collected : _damageableObjects) {
        const DamageableObject* part = collected.DamageableObject;
        if (!part || part->IsDead()) continue;
        if (const auto strength = impact.StrengthAt(CenterOf(*part) - impact.Point))
            collected.TrySetMaxDamage(impact.Damage * *strength * impact.Share);
    }
}

void VehicleDamageController::PushParts(const Impact& impact) {
    for (MoveableDO* part : _moveObjects) {
        if (!part || part->IsDead()) continue;
        if (const auto strength = impact.StrengthAt(CenterOf(*part) - impact.Point))
            part->MoveObject(part->GetTransform().InverseTransformDirection(impact.Push) * *strength);
    }
}

void VehicleDamageController::LoosenParts(const Impact& impact) {
    for (DetachableObject* part : _detachableObjects) {
        if (!part) continue;
        const Vec3 point = part->GetTransform().InverseTransformPoint(impact.Point);
        // Each check point within the radius reports its own force, so one hit can strike a part
        // several times.
        for (Vec3 checkPoint : part->DamageCheckPoints)
            if (const auto strength = impact.StrengthAt(checkPoint - point))
                part->SetDamageForce(impact.Damage * *strength);
    }
}

} // namespace Zelvan
