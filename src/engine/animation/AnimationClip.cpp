/*
 * Samples a track's evenly spaced keys by blending the two that lie around the phase.
 */
#include "engine/animation/AnimationClip.h"

namespace {

template <class Key> Key Interpolate(const std::vector<Key>& keys, float phase) {
    // With five keys, phase 0.6 gives place 2.4: 40 % of the way from key 2 to key 3.
    const float place = Math::Clamp01(phase) * float(keys.size() - 1);
    const auto before = size_t(Math::FloorToInt(place));
    // At phase 1 `before` is already the last key, so the second index is held there.
    return Lerp(keys[before], keys[Math::Min(before + 1, keys.size() - 1)], place - float(before));
}

} // namespace

Vec3 AnimationTrack::PositionAt(float phase) const { return Interpolate(Positions, phase); }

Quat AnimationTrack::RotationAt(float phase) const { return Interpolate(Rotations, phase); }
