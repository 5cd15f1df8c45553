/*
 * Gathers what can be damaged below a vehicle: mesh records, detachable parts, movable parts and
 * parts with health. Hits and repairs call EnsureInitialized first, so the search runs on first
 * need and its lists serve both. Each mesh record pairs the untouched vertices with a working copy
 * that dents change and repairs reset.
 */
#include "vehicles/damage/VehicleDamageController.h"

#include <algorithm>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "shell/logging/LoggerHelper.h"
#include "vehicles/damage/DetachableObject.h"
#include "vehicles/damage/MoveableDO.h"
#include "vehicles/extensions/SceneExtentions.h"

namespace Zelvan {
namespace {

constexpr float ForcedDamageFactor = 3.f;
constexpr float ForcedDeformMultiplier = 0.35f;

template <class T> bool Lists(const std::vector<Ref<T>>& list, T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

DamageMeshData RecordOf(Transform& transform, std::shared_ptr<Mesh> mesh, MeshCollider* collider) {
    // The vertices are copied twice: the first set stays as the shape to restore, the second takes
    // the dents.
    return {&transform, collider, false, mesh->Vertices(), mesh->Vertices(), mesh};
}

} // namespace

DEFINE_TYPE(VehicleDamageController) {
    FIELDS(DamageFactor, MaxCollisionMagnitude, MaxImpulseMagnitude, MaxDeformRadiusInMaxMag, DeformMultiplier);
    FIELDS(DamageDistanceCurve, MaxContactPoints, MaxDamageQueueCount, UseNoise, NoiseSize, CalculateNormals);
    FIELDS(MoveCarWhileRestoring, SmoothMeshRestore, SmoothRestoreCurve, SmoothRestoreSpeed);
    FIELDS(IgnoreDeformMeshes, IgnoreDeformColliders, IgnoreFindInChildsMeshesAndColliders, EnableLogAndGizmo);
}

// The centre is stored in local space and converted on each call, so it follows the moving
// vehicle. OnCollision uses it to tell inwards from outwards.
Vec3 VehicleDamageController::CenterPoint() const { return GetTransform().TransformPoint(_localCenterPoint); }

void VehicleDamageController::EnsureInitialized() {
    if (!_initialized) Initialize();
}

void VehicleDamageController::Initialize() {
    Code::Helpers::LoggerHelper::Log("[VehicleDamageController] " + Object().Name + " Initialize()");
    // These two replace whatever the fields held, so values set or copied before initialisation do
    // not last.
    DamageFactor = ForcedDamageFactor;
    DeformMultiplier = ForcedDeformMultiplier;
    _body = GetComponent<RigidBody>();
    // This is the mass that a repair writes back, whatever loose parts have taken off since.
    if (_body) _initialMass = _body->Mass();

    DamageableMeshes.clear();
    CollectMeshes();
    if (DamageableMeshes.empty())
        Log::Error("DeformMeshes not found (Maybe the 'Read/Write Enabled' checkbox is disabled)");
    // Meshes must be collected first: CollectColliders leaves out colliders that a mesh record
    // already follows. MeanVertex below needs the records of both.
    CollectColliders();
    CollectParts();
    _localCenterPoint = MeanVertex();
    _initialized = true;
}

bool VehicleDamageController::IsBelowIgnored(const Transform& transform) const {
    return std::ranges::any_of(IgnoreFindInChildsMeshesAndColliders, [&](const Transform* ignored) {
        return ignored && TransformExtensions::CheckParent(transform, *ignored);
    });
}

void VehicleDamageController::CollectMeshes() {
    for (MeshFilter* filter : GetComponentsInChildren<MeshFilter>()) {
        if (Lists(IgnoreDeformMeshes, filter) || !::IsAlive(filter->SharedMesh)) continue;
        if (IsBelowIgnored(filter->GetTransform())) continue;
        auto* collider = filter->GetComponent<MeshCollider>();
        // An ignored collider keeps its shape while the drawn mesh beside it still dents.
        if (Lists(IgnoreDeformColliders, collider)) collider = nullptr;
        // Collider and renderer share one mesh, so a single record dents both.
        if (collider) collider->SetSharedMesh(filter->OwnMesh());
        DamageableMeshes.push_back(RecordOf(filter->GetTransform(), filter->OwnMesh(), collider));
    }
}

void VehicleDamageController::CollectColliders() {
    for (MeshCollider* collider : GetComponentsInChildren<MeshCollider>()) {
        if (Lists(IgnoreDeformColliders, collider) || !::IsAlive(collider->SharedMesh())) continue;
        const auto follows = [collider](const DamageMeshData& record) { return record.MeshCollider == collider; };
        // A second record for the same collider would upload its own vertices over those of the
        // first.
        if (IsBelowIgnored(collider->GetTransform()) || std::ranges::any_of(DamageableMeshes, follows)) continue;
        // The record gets a clone because the shared mesh may serve other objects, which must not
        // dent along.
        DamageableMeshes.push_back(RecordOf(collider->GetTransform(), collider->SharedMesh()->Clone(), collider));
    }
}

void VehicleDamageController::CollectParts() {
    const auto detachable = GetComponentsInChildren<DetachableObject>();
    _detachableObjects.assign(detachable.begin(), detachable.end());
    // Movable parts are collected even when inactive, unlike the two other lists, so a repair
    // reaches hidden ones as well.
    const auto movable = GetComponentsInChildren<MoveableDO>(Inactive::Include);
    _moveObjects.assign(movable.begin(), movable.end());
    _damageableObjects.clear();
    for (DamageableObject* part : GetComponentsInChildren<DamageableObject>()) _damageableObjects.push_back({part});
}

Vec3 VehicleDamageController::MeanVertex() const {
    Vec3 sum;
    size_t count = 0;
    for (const DamageMeshData& mesh : DamageableMeshes) {
        const Vec3 offset = mesh.Transform->LocalPosition();
        // Every vertex weighs the same, so dense meshes draw the centre towards them: 300 vertices
        // at x = 1 and 100 at x = -1 give 0.5.
        for (Vec3 vertex : mesh.Verts) sum += vertex + offset;
        count += mesh.Verts.size();
    }
    // With no vertices the centre falls back to the vehicle's origin instead of dividing by zero.
    return count > 0 ? sum / float(count) : Vec3::Zero;
}

// Copies the tuning only. The ignore lists are left alone, since they refer to particular meshes,
// colliders and transforms, and so is EnableLogAndGizmo. Copy after initialisation if DamageFactor
// and DeformMultiplier are to hold, as Initialize overwrites both.
void VehicleDamageController::CopySettings(const VehicleDamageController& otherController) {
    DamageFactor = otherController.DamageFactor;
    MaxCollisionMagnitude = otherController.MaxCollisionMagnitude;
    MaxImpulseMagnitude = otherController.MaxImpulseMagnitude;
    MaxDeformRadiusInMaxMag = otherController.MaxDeformRadiusInMaxMag;
    DeformMultiplier = otherController.DeformMultiplier;
    DamageDistanceCurve = otherController.DamageDistanceCurve;
    MaxContactPoints = otherController.MaxContactPoints;
    MaxDamageQueueCount = otherController.MaxDamageQueueCount;
    UseNoise = otherController.UseNoise;
    NoiseSize = otherController.NoiseSize;
    CalculateNormals = otherController.CalculateNormals;
    MoveCarWhileRestoring = otherController.MoveCarWhileRestoring;
    SmoothMeshRestore = otherController.SmoothMeshRestore;
    SmoothRestoreSpeed = otherController.SmoothRestoreSpeed;
    SmoothRestoreCurve = otherController.SmoothRestoreCurve;
}

} // namespace Zelvan
