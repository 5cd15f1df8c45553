#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/JointFreedom.h"
#include "engine/physics/bullet/Convert.h"

class BodyActor;
class PhysicsWorld;

/// An enabled joint's place in the simulation. It has a constraint while at least one of its ends can move.
class JointLink {
public:
    Joint& Owner;

    /// Takes the present pose of the two ends as the one at rest.
    explicit JointLink(Joint& owner);
    ~JointLink();

    /// Passes the joint's fields on, before each step.
    void Update();
    /// Drops the constraint; the next update makes a new one.
    void Release();
    /// Null for the world.
    BodyActor* OtherEnd(const BodyActor& end) const { return &end == _own ? _connected : _own; }
    /// The force of the last step, if it or the torque was more than the joint bears.
    std::optional<float> BreakingForce() const;

private:
    void Connect();
    void UpdateFrames();
    void Configure(int index, const AxisFreedom& axis, float unit);

    PhysicsWorld& _world;
    btTransform _restPose; ///< Of the own object in the connected one's unscaled space.
    std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
    BodyActor *_own = nullptr, *_connected = nullptr;
    bool _collides = false;
    btJointFeedback _feedback;
};
