/*
 * Repairs the vehicle, either within one call or as a routine spread over time. Both ways can lift
 * and level the body, put parts and vertices back to their recorded state and end in
 * FinishRestore. The smooth way holds the body kinematic during the lift and until the meshes have
 * blended back.
 */
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "shell/logging/LoggerHelper.h"
#include "vehicles/base/VehicleController.h"
#include "vehicles/damage/DetachableObject.h"
#include "vehicles/damage/MoveableDO.h"
#include "vehicles/damage/VehicleDamageController.h"

namespace Zelvan {
namespace {

constexpr float LiftHeight = 1.f;
constexpr float LiftSpeedFactor = 2.f;
constexpr float SecondsPerReturningPart = 0.1f;

} // namespace

void VehicleDamageController::RestoreCar(bool smoothRestore) {
    EnsureInitialized();
    // A smooth repair still running would go on writing the same vertices and poses. Stopping it
    // midway can leave the body kinematic, which _heldForRestore remembers.
    StopAllRoutines();
    if (smoothRestore) StartRoutine(SmoothRestoreCar());
    else ForceRestoreCar();
}

Quat VehicleDamageController::UprightRotation() const {
    // Only the heading is kept; pitch and roll are dropped.
    return Quat::AngleAxis(_body->Rotation().EulerAngles().y, Vec3::Up);
}

// The vehicle keeps the place that it was taken up from, so that repairs in quick succession do not stack their lifts.
Vec3 VehicleDamageController::LiftTarget() {
    // Taken once, before the branch, because the call also clears the offset.
    const Vec3 room = TakeSettledOffset();
    if (auto* vehicle = GetComponent<VehicleController>()) return vehicle->LiftFromRest(LiftHeight, room);
    return _body->Position() + Vec3::Up * LiftHeight + room;
}

void VehicleDamageController::ForceRestoreCar() {
    if (_heldForRestore) _body->SetIsKinematic(false);
    if (MoveCarWhileRestoring) GetTransform().SetPose(LiftTarget(), UprightRotation());
    RestoreMeshes();
    for (DetachableObject* part : _detachableObjects)
        if (part) part->RestoreObject();
    RestoreDamageableParts();
    RestoreMovableParts();
    // SetAsLoose takes a part's mass off the body above it and RestoreObject does not add it back,
    // so the recorded mass is written here.
    _body->SetMass(_initialMass);
    FinishRestore();
}

Routine VehicleDamageController::SmoothRestoreCar() {
    _body->SetMass(_initialMass);
    _body->SetVelocity(Vec3::Zero);
    _body->SetAngularVelocity(Vec3::Zero);
    if (MoveCarWhileRestoring) {
        _body->SetIsKinematic(true);
        _heldForRestore = true;
        Code::Helpers::LoggerHelper::Log("[VehicleDamageController] " + Object().Name + " RB.isKinematic = true;");
        co_await ChangeRigidbody();
    }
    for (Ref<DetachableObject> part : _detachableObjects) {
        // Only detached parts cost time, so five of them take about half a second. The part is
        // checked again afterwards because it may be destroyed during the wait.
        if (part && part->IsDetached) co_await GameSeconds{SecondsPerReturningPart};
        if (part) part->RestoreObject();
    }
    RestoreMovableParts();
    co_await BlendMeshesBack();
    // The blend can end beside the exact shape, depending on the curve, and it uploads without
    // normals. This pass sets the recorded vertices and follows CalculateNormals.
    RestoreMeshes();
    RestoreDamageableParts();
    _body->SetIsKinematic(false);
    FinishRestore();
}

Routine VehicleDamageController::ChangeRigidbody() {
    // The target is fixed before the loop: LiftTarget clears the settled offset and would not give
    // the same answer twice.
    const Vec3 start = _body->Position(), end = LiftTarget();
    const Quat startRotation = _body->Rotation(), upright = UprightRotation();
    for (float progress = 0.f; progress < 1.f;) {
        // At a SmoothRestoreSpeed of 0.5 the lift takes about one second and the mesh blend about
        // two.
        progress += Time::Delta() * SmoothRestoreSpeed * LiftSpeedFactor;
        _body->MovePosition(Lerp(start, end, progress));
        _body->MoveRotation(Lerp(startRotation, upright, progress));
        co_await NextPhysicsStep{};
    }
}

Routine VehicleDamageController::BlendMeshesBack() {
    // Each frame blends from this copy, not from the last result, so steps do not compound: a
    // vertex 0.4 off its place is 0.3 off at a blend of 0.25.
    std::vector<std::vector<Vec3>> dented;
    for (const DamageMeshData& mesh : DamageableMeshes) dented.push_back(mesh.Verts);

    for (float progress = 0.f; progress < 1.f;) {
        progress += Time::Delta() * SmoothRestoreSpeed;
        const float blend = SmoothRestoreCurve.Evaluate(progress);
        for (size_t m = 0; m < dented.size(); ++m) {
            DamageMeshData& mesh = DamageableMeshes[m];
            if (dented[m] == mesh.InitialVerts) continue;
            for (size_t v = 0; v < mesh.Verts.size(); ++v)
                mesh.Verts[v] = LerpUnclamped(dented[m][v], mesh.InitialVerts[v], blend);
            mesh.Upload(false);
        }
        co_await NextFrame{};
    }
}

void VehicleDamageController::RestoreMeshes() {
    for (DamageMeshData& mesh : DamageableMeshes) {
        mesh.Verts = mesh.InitialVerts;
        mesh.Upload(CalculateNormals);
    }
}

void VehicleDamageController::RestoreMovableParts() {
    for (MoveableDO* part : _moveObjects)
        if (part) part->RestoreObject();
}

void VehicleDamageController::RestoreDamageableParts() {
    for (const DamageableObjectData& part : _damageableObjects)
        if (part.DamageableObject) part.DamageableObject->RestoreObject();
}

void VehicleDamageController::FinishRestore() {
    _heldForRestore = false;
    // Without the lift nothing has taken the offset, and the undented body must not carry it into
    // the next repair.
    _settled = Vec3::Zero;
    // Hits from before the repair would dent the repaired body.
    DamageQueue.clear();
    if (auto* vehicle = GetComponent<VehicleController>()) vehicle->OnRestored();
}

} // namespace Zelvan
