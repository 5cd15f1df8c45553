/*
 * Limits all three angular axes with the same friction and leaves the linear ones locked; a
 * Swing1Limit of 40 becomes a range of -40 to 40 degrees.
 */
#include "engine/physics/RagdollJoint.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/JointFreedom.h"

DEFINE_TYPE(RagdollJoint) { FIELDS(LowTwistLimit, HighTwistLimit, Swing1Limit, Swing2Limit, Friction); }

void RagdollJoint::Describe(JointFreedom& freedom) const {
    const auto between = [this](float low, float high) {
        return AxisFreedom{.Low = low, .High = high, .Friction = Friction};
    };
    freedom.Angular = {between(LowTwistLimit, HighTwistLimit), between(-Swing1Limit, Swing1Limit),
                       between(-Swing2Limit, Swing2Limit)};
}
