/*
 * Keeps the health of one vehicle part. InitDamageObject records the full value, SetDamage and
 * Kill lower it and report the signed change, and reaching zero leads through Death to DoDeath.
 * RestoreObject refills it and reports the gain.
 */
#include "vehicles/damage/DamageableObject.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Zelvan {

DEFINE_TYPE(DamageableObject) { FIELDS(Health, MaxDamage); }

void DamageableObject::OnCreate() {
    InitDamageObject();
    CalculateLocalCenterPoint();
}

Vec3 DamageableObject::CalculateLocalCenterPoint() {
    // The flag is set even if no mesh is found, so the search is not repeated.
    if (std::exchange(_localCenterPointIsCalculated, true)) return LocalCenterPoint;
    const auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh || filter->SharedMesh->VertexCount() == 0) return LocalCenterPoint;

    Vec3 sum;
    for (Vec3 vertex : filter->SharedMesh->Vertices()) sum += vertex;
    return LocalCenterPoint = sum / float(filter->SharedMesh->VertexCount());
}

void DamageableObject::InitDamageObject() {
    if (std::exchange(IsInited, true)) return;
    InitHealth = Health;
    HealthPercent = 1.f;
}

void DamageableObject::SetDamage(float damage) {
    if (IsDead()) return;
    const float taken = GetClampedDamage(damage);
    // The event carries the whole hit, even past zero: 10 health minus 30 leaves -20 and raises
    // -30. Restoring to 100 then raises 120.
    Health -= taken;
    HealthPercent = Math::InverseLerp(0.f, InitHealth, Health);
    OnChangeHealthAction.Raise(-taken);
    if (IsDead()) Death();
}

void DamageableObject::Kill() {
    if (IsDead()) return;
    OnChangeHealthAction.Raise(-Health);
    HealthPercent = Health = 0.f;
    Death();
}

void DamageableObject::Death() {
    OnDeathAction.Raise();
    DoDeath();
}

void DamageableObject::RestoreObject() {
    // Before initialisation InitHealth is still 0, and restoring to it would kill the part.
    if (!IsInited || Health == InitHealth) return;
    const float restored = InitHealth - Health;
    Health = InitHealth;
    HealthPercent = 1.f;
    OnChangeHealthAction.Raise(restored);
}

} // namespace Zelvan
