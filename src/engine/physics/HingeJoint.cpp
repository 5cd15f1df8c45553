/*
 * Describes a hinge by setting only the first angular axis, so the other five motions keep their
 * locked default; without UseSpring the spring is zero.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/JointFreedom.h"

DEFINE_TYPE(HingeJoint) { FIELDS(UseLimits, Limits, UseSpring, Spring); }

void HingeJoint::Describe(JointFreedom& freedom) const {
    freedom.Angular[0] = {.IsFree = !UseLimits,
                          .Low = Limits.Min,
                          .High = Limits.Max,
                          .Bounciness = Limits.Bounciness,
                          .Spring = UseSpring ? Spring : JointSpring{}};
}
