#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/bullet/Shape.h"

/// A shape at a pose in the world.
struct PlacedShape {
    const btCollisionShape& Geometry;
    btTransform Pose;

    Aabb Bounds() const { return BoundsOf(Geometry, Pose); }
};

/// The part of a large box that lies near something small. In single precision, the search for closest points
/// gives noisy normals on a box that is hundreds of metres wide.
struct BoxExcerpt {
    btBoxShape Box;
    btTransform Pose;

    /// Nothing when the shape is no large box, or does not come near the region.
    static std::optional<BoxExcerpt> Of(const PlacedShape& shape, const Aabb& region);
};

struct SweepHit {
    float Fraction;   ///< Of the travel.
    btVector3 Point;  ///< On the target.
    btVector3 Normal; ///< Out of the target.
};

namespace ShapeTests {

/// Shapes that merely touch do not overlap, and neither do two concave ones.
bool Overlap(const PlacedShape& a, const PlacedShape& b);
/// Moves a convex shape without turning it. Pieces of the target that it starts in are passed over.
std::optional<SweepHit> Sweep(const PlacedShape& convex, const btVector3& travel, const PlacedShape& target);

} // namespace ShapeTests
