#pragma once

#include "engine/physics/Joint.h"

/// A ball joint with limits, in degrees, and a little friction that lets a limb come to rest.
class RagdollJoint : public Joint {
    DECLARE_TYPE(RagdollJoint, Joint)

public:
    float LowTwistLimit = -20.f, HighTwistLimit = 70.f; ///< About `Axis`.
    float Swing1Limit = 40.f;                           ///< To either side about `SecondaryAxis`; below 90.
    float Swing2Limit = 40.f;                           ///< To either side about the third axis.
    float Friction = 1.f;                               ///< N·m.

private:
    void Describe(JointFreedom& freedom) const override;
};
