/*
 * Carries vectors, rotations and poses between the engine's types and Bullet's, and offers a small
 * box type for bounds. The box methods return new boxes and leave their operands unchanged, so
 * calls can be chained.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Geometry.h"
#include "engine/math/Quat.h"

// Bullet's arithmetic does not depend on handedness, so values pass over unchanged.

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

/// An axis-aligned box in Bullet's terms.
struct Aabb {
    btVector3 Min{0, 0, 0}, Max{0, 0, 0};

    // The corners may come in any order; x values of 3 and 1 give 1 to 3.
    static Aabb Around(const btVector3& a, const btVector3& b) { return Aabb{a, a}.Joined({b, b}); }

    Aabb Grown(float margin) const {
        const btVector3 by(margin, margin, margin);
        return {Min - by, Max + by};
    }
    Aabb Joined(Aabb other) const {
        other.Min.setMin(Min);
        other.Max.setMax(Max);
        return other;
    }
    // Covers the whole straight path: 0 to 1 moved by -3 gives -3 to 1.
    Aabb Swept(const btVector3& travel) const { return Joined({Min + travel, Max + travel}); }
    // Encloses the turned box, so it can grow: a square of half size 1, turned by 45 degrees, gets
    // about 1.41.
    Aabb Transformed(const btTransform& pose) const {
        const btMatrix3x3 spread = pose.getBasis().absolute();
        const btVector3 center = pose((Min + Max) * 0.5f), extents = spread * ((Max - Min) * 0.5f);
        return {center - extents, center + extents};
    }
    // Boxes that merely touch overlap too.
    bool Overlaps(const Aabb& b) const {
        return Min.x() <= b.Max.x() && Max.x() >= b.Min.x() && Min.y() <= b.Max.y() && Max.y() >= b.Min.y() &&
               Min.z() <= b.Max.z() && Max.z() >= b.Min.z();
    }
    // Shared faces are allowed, so a box contains itself.
    bool Contains(const Aabb& b) const {
        return Min.x() <= b.Min.x() && Max.x() >= b.Max.x() && Min.y() <= b.Min.y() && Max.y() >= b.Max.y() &&
               Min.z() <= b.Min.z() && Max.z() >= b.Max.z();
    }
    ::Bounds ToBounds() const { return ::Bounds::FromMinMax(FromBullet(Min), FromBullet(Max)); }
};
