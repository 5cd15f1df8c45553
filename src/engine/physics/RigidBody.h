#pragma once

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

class BodyActor;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// World axes that a body may not move along or turn about.
enum class BodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
FLAGS_ENUM(BodyConstraints)

/// Puts its object under the control of physics, with every enabled collider below it that has no nearer body.
/// Writing the transform teleports it. Values that are not finite are refused with an error line.
class RigidBody : public Component {
    DECLARE_TYPE(RigidBody, Component)

public:
    RigidBody();
    ~RigidBody() override;

    float Mass() const { return _mass; }
    void SetMass(float kilograms);
    /// The share of the velocity that is lost per second.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    /// A kinematic body follows its transform, and pushes others aside.
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    void SetConstraints(BodyConstraints constraints);
    /// In the object's axes, unscaled. Until it is set, it is the centre of the colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;
    /// About the object's axes, in kg·m². Until it is set, it follows from the colliders and the mass.
    void SetInertiaTensor(Vec3 inertia);

    /// The pose at the last physics step. Between steps the transform shows one that is interpolated.
    Vec3 Position() const;
    Quat Rotation() const;
    /// These take effect at once and keep the velocity.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians per second, about world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 PointVelocity(Vec3 worldPoint) const;

    /// All of these act in the next physics step.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class BodyActor;
    bool Accepts(bool finite, const char* what) const;
    bool IsSimulated() const { return _actor && !_isKinematic; }
    void MassChanged();

    float _mass = 1.f;
    float _drag = 0.f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    BodyConstraints _constraints = BodyConstraints::None;
    bool _hasOwnCenter = false, _hasOwnInertia = false;
    Vec3 _centerOfMass, _inertia;
    Vec3 _startVelocity, _startAngularVelocity; ///< What was set while it was not in the simulation.
    std::unique_ptr<BodyActor> _actor;
};
