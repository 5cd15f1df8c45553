#pragma once

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

class HingeJoint;
class RigidBody;

namespace Zelvan {

class DamageableObject;
class VehicleController;
class VehicleDamageController;

/// One hinge that a loose part may come to hang on. Points and axes are in the part's space, angles in degrees.
struct PartJoint {
    Vec3 hingeAnchor;
    Vec3 hingeAxis;
    bool useLimits = false;
    float minLimit = 0.f, maxLimit = 0.f;
    float bounciness = 0.f;
    bool useSpring = false;
    float springTargetPosition = 0.f;
    float springForce = 0.f;
    float springDamper = 0.f;
    bool UseDetachSpeed = false; ///< The wind pulls at the part, and can tear it off.
    float springTargetPositionMaxSpeed = 0.f;
    float springForceMaxSpeed = 0.f;
    float maxDetachSpeed = 0.f; ///< m/s.
    int carDirection = 1;       ///< The direction of travel, +1 or -1, in which the wind has its way.
    float DetachTime = 0.f;     ///< Seconds above `maxDetachSpeed`.
};

/// A panel that first hangs loose on a hinge and then falls off. It is an unrotated direct child of the vehicle.
class DetachableObject : public Component {
    DECLARE_TYPE(DetachableObject, Component)

public:
    float Mass = 0.1f; ///< kg.
    float Drag = 0.05f;
    float AngularDrag = 1.f;
    float LooseForce = 0.f;  ///< The damage that loosens it; 0 is loose from the start.
    float BreakForce = 25.f; ///< Of the hinge, N.
    std::vector<PartJoint> Joints;
    std::vector<Vec3> DamageCheckPoints = {Vec3::Zero};
    bool UseLoseHealth = true; ///< Small hits add up.
    bool DisableCollidersBeetwenLoseAndDetach = false;
    bool ChildsIsDestroyed = false;

    Ref<RigidBody> RB;
    Ref<HingeJoint> Hinge;
    float LooseHealth = 0.f;
    bool IsLoose = false;
    bool IsDetached = false;

    void SetDamageForce(float force);
    void SetAsLoose();
    void RestoreObject();

    void OnStart() override;
    void OnFrame() override;
    void OnContactStart(const Collision& collision) override;
    void OnJointBreak(float force) override;

private:
    struct ColliderState {
        Ref<::Collider> Collider;
        bool WasEnabled;
    };

    void RecordAttachedState();
    void HangOnHinge();
    void BreakChildren();
    bool HasLeftItsHinge() const;
    /// True once the wind has torn the part off.
    bool PullInTheWind();
    void SetCollidersEnabled(bool enabled);

    std::vector<Ref<DamageableObject>> _destroyableChilds;
    std::vector<ColliderState> _collidersWithState;
    Ref<RigidBody> _parentBody;
    Ref<VehicleDamageController> _damageController;
    Ref<VehicleController> _vehicle;
    Ref<Transform> _initialParent;
    Vec3 _initialPos;
    Quat _initialRot;
    PartJoint _chosenJoint;
    Vec3 _onStartJointPos; ///< The hinge point in the parent's space when the part came loose.
    float _detachTimer = 0.f;
    bool _recorded = false;
};

} // namespace Zelvan
