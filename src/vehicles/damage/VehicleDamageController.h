#pragma once

#include <array>
#include <deque>

#include "engine/core/Event.h"
#include "engine/math/Curve.h"
#include "engine/math/Quat.h"
#include "engine/scene/Component.h"
#include "vehicles/damage/DamageData.h"
#include "vehicles/damage/DamageMeshData.h"

class MeshFilter;
class RigidBody;

namespace Zelvan {

class DamageableObject;
class DetachableObject;
class MoveableDO;

/// A part, and the largest damage collected for it in this step.
struct DamageableObjectData {
    Ref<Zelvan::DamageableObject> DamageableObject;
    float Damage = 0.f;

    void TrySetMaxDamage(float damage) { Damage = Math::Max(Damage, damage); }
    void ApplyDamage();
};

/// A recorded contact, for debugging.
struct GizmoData {
    Vec3 ContactPoint, Normal, Force;
};

/// Sits on a vehicle's root and turns its collisions into dents, broken parts and loose panels; also repairs it.
/// Contacts become records in a queue, of which only a few are applied per physics step.
class VehicleDamageController : public Component {
    DECLARE_TYPE(VehicleDamageController, Component)

public:
    float DamageFactor = 1.f;            ///< `Initialize` overrides it.
    float MaxCollisionMagnitude = 50.f;  ///< The largest force, m/s.
    float MaxImpulseMagnitude = 35.f;    ///< The largest impulse, kN·s.
    float MaxDeformRadiusInMaxMag = 3.f; ///< Metres at the largest force, before `DamageFactor`.
    float DeformMultiplier = 0.3f;       ///< `Initialize` overrides it.
    Curve DamageDistanceCurve;           ///< Over the squared distance as a share of the squared radius.
    int MaxContactPoints = 3;            ///< Contacts taken per collision, and records applied per step.
    int MaxDamageQueueCount = 200;
    bool UseNoise = true;
    int NoiseSize = 10;
    bool CalculateNormals = true;
    bool MoveCarWhileRestoring = true;
    bool SmoothMeshRestore = true;
    Curve SmoothRestoreCurve{
        std::vector<CurveKey>{{0.f, 0.f, -0.8f, -0.8f, 0.f, 0.8f}, {1.f, 1.f, -1.4f, -1.4f, 0.7f, -0.1f}}};
    float SmoothRestoreSpeed = 2.f; ///< Per second.
    std::vector<Ref<MeshFilter>> IgnoreDeformMeshes;
    std::vector<Ref<MeshCollider>> IgnoreDeformColliders;
    std::vector<Ref<Transform>> IgnoreFindInChildsMeshesAndColliders;
    bool EnableLogAndGizmo = false;

    Event<const DamageData&> OnDamageAction;
    std::vector<DamageMeshData> DamageableMeshes;
    std::deque<DamageData> DamageQueue;
    std::array<GizmoData, 20> GizmosData;
    int CurrentGizmoIndex = 0;

    Vec3 CenterPoint() const;
    void Initialize();
    void OnCollision(const Collision& collision, bool fromStayCollistion);
    void AddDamageToQueue(const DamageData& data) { DamageQueue.push_back(data); }
    /// Applies the oldest few records.
    void ChecDamageQueue();
    void RestoreCar(bool smoothRestore);
    void CopySettings(const VehicleDamageController& otherController);
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    void OnStart() override { EnsureInitialized(); }
    void OnPhysicsStep() override { ChecDamageQueue(); }
    void OnContactStart(const Collision& collision) override { OnCollision(collision, false); }
    void OnContactStay(const Collision& collision) override { OnCollision(collision, true); }

private:
    struct Impact;

    void EnsureInitialized();
    void CollectMeshes();
    void CollectColliders();
    void CollectParts();
    bool IsBelowIgnored(const Transform& transform) const;
    Vec3 MeanVertex() const;

    float MassFactorAgainst(const RigidBody* other);
    void RecordGizmo(const DamageData& data);

    void DoSetDamage(const DamageData& data);
    void Dent(DamageMeshData& mesh, const Impact& impact) const;
    void HurtParts(const Impact& impact);
    void PushParts(const Impact& impact);
    void LoosenParts(const Impact& impact);
    float CollisionReach(Vec3 direction) const;
    void SettleIntoDent(const DamageData& data, Vec3 towardsObstacle, float reachBefore);

    void ForceRestoreCar();
    Routine SmoothRestoreCar();
    Routine ChangeRigidbody();
    Routine BlendMeshesBack();
    Quat UprightRotation() const;
    Vec3 LiftTarget();
    Vec3 TakeSettledOffset();
    void RestoreMeshes();
    void RestoreMovableParts();
    void RestoreDamageableParts();
    void FinishRestore();

    Ref<RigidBody> _body;
    std::vector<Ref<DetachableObject>> _detachableObjects;
    std::vector<DamageableObjectData> _damageableObjects;
    std::vector<Ref<MoveableDO>> _moveObjects;
    Vec3 _localCenterPoint;
    float _initialMass = 0.f;
    bool _initialized = false;
    bool _heldForRestore = false; ///< A smooth restore has made the body kinematic.
    Vec3 _settled;                ///< How far the body has followed its dents, in its own axes.
};

} // namespace Zelvan
