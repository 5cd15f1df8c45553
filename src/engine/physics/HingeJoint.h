/*
 * Declares a joint that turns about one axis, with limits and a spring that are each switched on
 * by a flag.
 */
#pragma once

#include "engine/physics/Joint.h"

struct JointLimits {
    float Min = 0.f, Max = 0.f; ///< Degrees.
    float Bounciness = 0.f;
};

/// Turns about `Axis` only.
class HingeJoint : public Joint {
    DECLARE_TYPE(HingeJoint, Joint)

public:
    bool UseLimits = false;
    JointLimits Limits;
    bool UseSpring = false;
    JointSpring Spring;

private:
    void Describe(JointFreedom& freedom) const override;
};
