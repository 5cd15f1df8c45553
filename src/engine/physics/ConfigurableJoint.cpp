/*
 * Translates the joint's six motion settings into axis freedoms.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/JointFreedom.h"

DEFINE_TYPE(ConfigurableJoint) {
    FIELDS(XMotion, YMotion, ZMotion, AngularXMotion, AngularYMotion, AngularZMotion);
    FIELDS(LinearLimit, LinearLimitSpring, LowAngularXLimit, HighAngularXLimit, AngularYLimit, AngularZLimit);
}

namespace {

AxisFreedom Allowing(JointMotion motion, float low, float high, JointSpring limitSpring = {}) {
    // The limits count only for Limited; a Locked axis keeps the default range of 0 to 0.
    if (motion != JointMotion::Limited) return {.IsFree = motion == JointMotion::Free};
    return {.Low = low, .High = high, .LimitSpring = limitSpring};
}

} // namespace

void ConfigurableJoint::Describe(JointFreedom& freedom) const {
    const auto linear = [this](JointMotion motion) {
        // One distance serves both directions: a LinearLimit of 0.5 lets a limited axis travel
        // from -0.5 to 0.5 m.
        return Allowing(motion, -LinearLimit, LinearLimit, LinearLimitSpring);
    };
    freedom.Linear = {linear(XMotion), linear(YMotion), linear(ZMotion)};
    // Only x has separate low and high ends. No limit spring is passed, so the angular limits stay
    // hard.
    freedom.Angular = {Allowing(AngularXMotion, LowAngularXLimit, HighAngularXLimit),
                       Allowing(AngularYMotion, -AngularYLimit, AngularYLimit),
                       Allowing(AngularZMotion, -AngularZLimit, AngularZLimit)};
}
