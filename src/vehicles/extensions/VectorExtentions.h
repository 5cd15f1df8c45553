#pragma once

#include "engine/math/Vector.h"

namespace VectorExtentions {

constexpr Vec3 ZeroHeight(Vec3 vector) { return vector.WithY(0.f); }

/// Follows a target that moved from its old to its current position during `time`, catching up at the rate `speed`.
inline Vec3 SuperSmoothLerp(Vec3 currentPos, Vec3 targetOldPos, Vec3 targetCurrentPos, float time, float speed) {
    const float decay = speed * time;
    if (decay == 0.f) return currentPos;
    const Vec3 lag = (targetCurrentPos - targetOldPos) / decay;
    return targetCurrentPos - lag + (currentPos - targetOldPos + lag) * std::exp(-decay);
}

} // namespace VectorExtentions
