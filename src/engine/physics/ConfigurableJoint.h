#pragma once

#include "engine/physics/Joint.h"

enum class JointMotion { Locked, Limited, Free };
DESCRIBE_ENUM(JointMotion, Locked, Limited, Free)

/// Locks, limits or frees each of the joint's six motions. Limits are in metres and degrees.
class ConfigurableJoint : public Joint {
    DECLARE_TYPE(ConfigurableJoint, Joint)

public:
    JointMotion XMotion = JointMotion::Free, YMotion = JointMotion::Free, ZMotion = JointMotion::Free;
    JointMotion AngularXMotion = JointMotion::Free, AngularYMotion = JointMotion::Free,
                AngularZMotion = JointMotion::Free;
    float LinearLimit = 0.f;
    JointSpring LinearLimitSpring; ///< Without a spring the limit is hard.
    float LowAngularXLimit = 0.f, HighAngularXLimit = 0.f;
    float AngularYLimit = 0.f, AngularZLimit = 0.f; ///< To either side; y stays below 90.

private:
    void Describe(JointFreedom& freedom) const override;
};
