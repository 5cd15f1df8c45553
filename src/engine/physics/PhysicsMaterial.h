#pragma once

/// How a surface rubs and bounces. Two surfaces in contact use the mean of their values.
struct PhysicsMaterial {
    float Friction = 0.6f;
    float Bounciness = 0.f; ///< 0..1.

    bool operator==(const PhysicsMaterial&) const = default;
};
