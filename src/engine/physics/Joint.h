#pragma once

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

class JointLink;
class RigidBody;
struct JointFreedom;

struct JointSpring {
    float Spring = 0.f;         ///< N/m, or N·m per radian.
    float Damper = 0.f;         ///< N·s/m, or N·m·s per radian.
    float TargetPosition = 0.f; ///< Degrees, for a hinge.
};

/// Ties the body on its object to another body, or to the world. Angles count from the pose that the two had when
/// the joint was enabled or last connected, and are positive as `Quat::AngleAxis` turns this body.
/// The fields may be changed at any time. A joint that breaks calls `OnJointBreak` on its object and is destroyed.
class Joint : public Component {
    DECLARE_TYPE(Joint, Component)

public:
    ~Joint() override;

    Vec3 Anchor;                        ///< In this object's space.
    Vec3 Axis = Vec3::Right;            ///< The joint's x axis, in this object's space.
    Vec3 SecondaryAxis = Vec3::Up;      ///< The joint's y axis; any perpendicular one when it is parallel to `Axis`.
    bool AutoConnectedAnchor = true;    ///< Whether the other end lies where `Anchor` was when it was connected.
    Vec3 ConnectedAnchor;               ///< In the connected object's space.
    bool EnableCollision = false;       ///< Between the two bodies.
    float BreakForce = Math::Infinity;  ///< N.
    float BreakTorque = Math::Infinity; ///< N·m.

    RigidBody* ConnectedBody() const { return _connectedBody; }
    /// Null means the world.
    void SetConnectedBody(RigidBody* body);

    void OnEnable() override;
    void OnDisable() override;

protected:
    Joint();

private:
    friend class JointLink;
    /// Everything is locked until this opens it.
    virtual void Describe(JointFreedom& freedom) const = 0;

    Ref<RigidBody> _connectedBody;
    std::unique_ptr<JointLink> _link;
};

/// Allows no movement at all.
class FixedJoint : public Joint {
    DECLARE_TYPE(FixedJoint, Joint)

private:
    void Describe(JointFreedom&) const override {}
};
