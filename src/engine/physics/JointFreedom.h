#pragma once

#include <array>

#include "engine/physics/Joint.h"

/// What a joint allows along or about one of its axes, in metres or degrees. The default is locked.
struct AxisFreedom {
    bool IsFree = false;
    float Low = 0.f, High = 0.f;
    float Bounciness = 0.f;
    float Friction = 0.f;
    JointSpring Spring;      ///< Pulls towards its target.
    JointSpring LimitSpring; ///< Softens the limits.
};

/// The terms in which every kind of joint describes itself to the simulation.
struct JointFreedom {
    std::array<AxisFreedom, 3> Linear, Angular;
};
