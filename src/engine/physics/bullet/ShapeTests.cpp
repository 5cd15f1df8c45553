/*
 * Tests placed shapes for overlap and sweeps a convex shape against a target, both on top of
 * Bullet's closest-point search. That search takes convex shapes only, so ForEachConvexPiece first
 * splits a shape into what lies near a region: triangles of a concave shape, an excerpt of a large
 * box, or the shape itself. Overlap compares pairs of pieces, while Sweep advances towards each
 * piece and keeps the earliest hit. Pieces refer to temporaries, so a visitor must not keep them.
 */
#include "engine/physics/bullet/ShapeTests.h"

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace {

constexpr float LargeHalfExtent = 8.f;
constexpr float ExcerptReach = 1.5f;
// Penetration up to this depth counts as touching: 0.0001 is no overlap, 0.0003 is one.
constexpr float TouchingDepth = 2e-4f;
// A sweep has arrived once the gap is smaller than this; closing it entirely could take endless
// small advances.
constexpr float ArrivalGap = 5e-4f;
constexpr int MaxAdvances = 16;

/// The point lies on `b`, and the normal leads out of it.
btPointCollector ClosestPoints(const PlacedShape& a, const PlacedShape& b) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    // The casts are unchecked, so both shapes must be convex. The distance comes out negative when
    // they penetrate.
    btGjkPairDetector detector(static_cast<const btConvexShape*>(&a.Geometry),
                               static_cast<const btConvexShape*>(&b.Geometry), &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.Pose;
    input.m_transformB = b.Pose;
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    return closest;
}

template <class Visit> void ForEachTriangle(const PlacedShape& shape, const Aabb& region, Visit& visit) {
    struct Callback final : btTriangleCallback {
        const btTransform& Pose;
        Visit& OnPiece;

        Callback(const btTransform& pose, Visit& onPiece) : Pose(pose), OnPiece(onPiece) {}
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Bullet's default margin would thicken the triangle and report contact too early.
            triangle.setMargin(0.f);
            OnPiece(PlacedShape{triangle, Pose});
        }
    } callback(shape.Pose, visit);
    // The tree or field is searched in the shape's own space. Its triangles come back in that
    // space too, so each piece takes the shape's pose.
    const Aabb local = region.Transformed(shape.Pose.inverse());
    static_cast<const btConcaveShape&>(shape.Geometry).processAllTriangles(&callback, local.Min, local.Max);
}

template <class Visit> void ForEachConvexPiece(const PlacedShape& shape, const Aabb& region, Visit visit) {
    if (!shape.Bounds().Overlaps(region)) return;
    if (shape.Geometry.isConcave()) ForEachTriangle(shape, region, visit);
    else if (const auto excerpt = BoxExcerpt::Of(shape, region)) visit(PlacedShape{excerpt->Box, excerpt->Pose});
    else visit(shape);
}

// Each advance goes as far as the plane between the closest points allows, so it can never overshoot.
std::optional<SweepHit> Advance(const PlacedShape& convex, const btVector3& travel, const PlacedShape& piece) {
    PlacedShape moved = convex;
    std::optional<SweepHit> hit;
    float fraction = 0.f;
    for (int advance = 0; advance < MaxAdvances; ++advance) {
        const btPointCollector closest = ClosestPoints(moved, piece);
        // Overlap at the start returns nothing, which passes the piece over. After an advance it
        // can only come from rounding, and the last hit stands.
        if (!closest.m_hasResult || closest.m_distance < -TouchingDepth) return hit;
        const float approach = -travel.dot(closest.m_normalOnBInWorld);
        // Moving away from the piece or along it never closes the gap.
        if (approach <= SIMD_EPSILON) return {};
        // A gap of 2 with a travel of 10 straight at the surface adds 0.2. At a slant, the
        // approach is smaller and the step longer.
        fraction += btMax(closest.m_distance, 0.f) / approach;
        if (fraction > 1.f) return {};
        hit = SweepHit{fraction, closest.m_pointInWorld, closest.m_normalOnBInWorld};
        if (closest.m_distance < ArrivalGap) break;
        // Measured from the starting pose, so rounding does not build up over the advances.
        moved.Pose.setOrigin(convex.Pose.getOrigin() + travel * fraction);
    }
    return hit;
}

} // namespace

std::optional<BoxExcerpt> BoxExcerpt::Of(const PlacedShape& shape, const Aabb& region) {
    if (shape.Geometry.getShapeType() != BOX_SHAPE_PROXYTYPE) return {};
    const btVector3 half = static_cast<const btBoxShape&>(shape.Geometry).getHalfExtentsWithMargin();
    if (half[half.maxAxis()] < LargeHalfExtent) return {};

    // In the box's axes, take half extents (100,1,100) and a region from (9,0.5,-1) to (11,2.5,1).
    // Grown and clipped, it spans (7.5,-1,-2.5) to (12.5,1,2.5), giving extents (2.5,1,2.5) around
    // (10,0,0). The growth keeps the cut faces, which the real box lacks, away from the region.
    Aabb part = region.Transformed(shape.Pose.inverse()).Grown(ExcerptReach);
    part.Min.setMax(-half);
    part.Max.setMin(half);
    const btVector3 extents = (part.Max - part.Min) * 0.5f;
    // The clipped range is empty or flat, so the region is out of the box's reach.
    if (extents[extents.minAxis()] <= 0.f) return {};

    std::optional<BoxExcerpt> excerpt(BoxExcerpt{btBoxShape(extents), shape.Pose});
    // The margin lies inside the extents, so it may not exceed the smallest.
    excerpt->Box.setMargin(btMin(shape.Geometry.getMargin(), extents[extents.minAxis()]));
    excerpt->Pose.setOrigin(shape.Pose(part.Min + extents));
    return excerpt;
}

bool ShapeTests::Overlap(const PlacedShape& a, const PlacedShape& b) {
    if (a.Geometry.isConcave() && b.Geometry.isConcave()) return false;
    bool overlap = false;
    ForEachConvexPiece(a, b.Bounds(), [&](const PlacedShape& pieceOfA) {
        ForEachConvexPiece(b, pieceOfA.Bounds(), [&](const PlacedShape& pieceOfB) {
            // The visits cannot be stopped, so the remaining pairs just skip the costly search.
            if (overlap) return;
            const btPointCollector closest = ClosestPoints(pieceOfA, pieceOfB);
            overlap = closest.m_hasResult && closest.m_distance < -TouchingDepth;
        });
    });
    return overlap;
}

std::optional<SweepHit> ShapeTests::Sweep(const PlacedShape& convex, const btVector3& travel,
                                          const PlacedShape& target) {
    std::optional<SweepHit> first;
    // The region covers the whole travel, so pieces met at its end are visited too.
    ForEachConvexPiece(target, convex.Bounds().Swept(travel), [&](const PlacedShape& piece) {
        const std::optional<SweepHit> hit = Advance(convex, travel, piece);
        if (hit && (!first || hit->Fraction < first->Fraction)) first = hit;
    });
    return first;
}
