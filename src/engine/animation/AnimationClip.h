#pragma once

#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/Asset.h"

/// The local poses of one transform, spread evenly from a clip's first moment to its last. A list may be empty.
struct AnimationTrack {
    std::string Path; ///< Of names below the animator; empty for its own object.
    std::vector<Vec3> Positions;
    std::vector<Quat> Rotations;

    /// `phase` runs from 0 to 1. The list must not be empty.
    Vec3 PositionAt(float phase) const;
    Quat RotationAt(float phase) const;
};

struct AnimationClip : Asset {
    float Length = 1.f; ///< Seconds.
    bool Loop = true;
    std::vector<AnimationTrack> Tracks;
    /// How the clip carries its object, in m/s along the object's own axes.
    Vec3 RootVelocity;
};
