/*
 * Keeps a joint's link to the simulation for as long as the joint is enabled.
 */
#include "engine/physics/Joint.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/JointLink.h"

DEFINE_TYPE(Joint) {
    type.Order(EngineExecutionOrder);
    FIELDS(Anchor, Axis, SecondaryAxis, AutoConnectedAnchor, ConnectedAnchor, EnableCollision);
    FIELDS(BreakForce, BreakTorque, _connectedBody);
}

DEFINE_TYPE(FixedJoint) {}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::SetConnectedBody(RigidBody* body) {
    _connectedBody = body;
    // Rebuilding the link makes the present pose the new zero for angles. A disabled joint waits
    // for OnEnable.
    if (_link) _link = std::make_unique<JointLink>(*this);
}

void Joint::OnEnable() { _link = std::make_unique<JointLink>(*this); }

void Joint::OnDisable() { _link.reset(); }
