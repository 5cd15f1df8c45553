/*
 * Provides boxes, spheres and capsules, with ray tests solved by formula in the shape's own space,
 * centred on zero. The factories reject values that are not finite, raise tiny sizes to a floor
 * and store the placement in Offset, so the tests need no centre or rotation. Spheres and capsules
 * share RaycastSphere, which the capsule uses for its caps and, flattened, for its side.
 * Directions must have unit length for those tests.
 */
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/bullet/Shape.h"

namespace {

constexpr float SmallestExtent = 1e-4f;

// Steps to the point of the ray closest to the centre, then back by half the chord. From
// (0.6,0,-5) along +z with radius 1, the closest point is at 5 and the squared depth is 1 - 0.36 =
// 0.64, so the hit is at 5 - 0.8 = 4.2.
std::optional<ShapeHit> RaycastSphere(Vec3 origin, Vec3 direction, float radius, float maxDistance) {
    const float toClosest = -Dot(origin, direction);
    const float squaredDepth = radius * radius - (origin + direction * toClosest).SquaredLength();
    if (squaredDepth < 0.f) return {};
    const float distance = toClosest - std::sqrt(squaredDepth);
    // Negative when the origin is inside or the sphere lies behind.
    if (distance < 0.f || distance > maxDistance) return {};
    return ShapeHit{distance, (origin + direction * distance) / radius};
}

class BoxShape final : public Shape {
public:
    explicit BoxShape(Vec3 halfExtents) : _half(halfExtents), _box(ToBullet(halfExtents)) {
        // Bullet takes the margin out of the box's inside, so it must stay below the smallest half
        // extent: 0.004 gives a margin of 0.002.
        _box.setMargin(Math::Min(ShapeMargin, 0.5f * Math::Min(_half.x, Math::Min(_half.y, _half.z))));
    }

    btCollisionShape& Geometry() override { return _box; }

    std::optional<ShapeHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const override {
        // The ray is inside the box from the last near face it crosses to the first far one. With
        // half extents of 1, a ray from (-3,0.5,0) along +x enters at 2, leaves at 4 and gets the
        // normal (-1,0,0). Starting the exit at the maximum distance rejects hits beyond it.
        float entry = -Math::Infinity, exit = maxDistance;
        int entryAxis = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // A ray parallel to these faces never crosses them: it lies between them all the way
            // or misses.
            if (direction[axis] == 0.f) {
                if (std::abs(origin[axis]) > _half[axis]) return {};
                continue;
            }
            const float farFace = std::copysign(_half[axis], direction[axis]);
            const float near = (-farFace - origin[axis]) / direction[axis];
            if (near > entry) entry = near, entryAxis = axis;
            exit = Math::Min(exit, (farFace - origin[axis]) / direction[axis]);
        }
        if (entry < 0.f || entry > exit) return {};
        Vec3 normal;
        normal[entryAxis] = -Math::Sign(direction[entryAxis]);
        return ShapeHit{entry, normal};
    }

private:
    Vec3 _half;
    btBoxShape _box;
};

class SphereShape final : public Shape {
public:
    explicit SphereShape(float radius) : _sphere(radius) {}

    btCollisionShape& Geometry() override { return _sphere; }

    std::optional<ShapeHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const override {
        return RaycastSphere(origin, direction, _sphere.getRadius(), maxDistance);
    }

private:
    btSphereShape _sphere;
};

/// Lies along y.
class CapsuleShape final : public Shape {
public:
    CapsuleShape(float radius, float halfLength) : _capsule(radius, 2.f * halfLength) {}

    btCollisionShape& Geometry() override { return _capsule; }

    std::optional<ShapeHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const override {
        const float radius = _capsule.getRadius(), half = _capsule.getHalfHeight();
        // The caps are tested as whole spheres, whose inner halves lie within the capsule. Without
        // this check, a ray going up from the centre would hit the upper one from below.
        if (Distance(origin, Vec3::Up * Math::Clamp(origin.y, -half, half)) < radius) return {};

        std::optional<ShapeHit> nearest = RaycastSide(origin, direction, maxDistance);
        for (const float cap : {-half, half}) {
            const float reach = nearest ? nearest->Distance : maxDistance;
            if (const auto hit = RaycastSphere(origin - Vec3::Up * cap, direction, radius, reach)) nearest = hit;
        }
        return nearest;
    }

private:
    // Seen from above, the side is a circle.
    std::optional<ShapeHit> RaycastSide(Vec3 origin, Vec3 direction, float maxDistance) const {
        // Ray length covered per unit seen from above shrinks by this factor. For the direction
        // (0.6,-0.8,0) it is 0.6, so a circle hit at 3 is at 5 along the ray.
        const float pace = direction.XZ().Length();
        if (pace < 1e-6f) return {};
        auto hit =
            RaycastSphere(origin.WithY(0.f), direction.WithY(0.f) / pace, _capsule.getRadius(), maxDistance * pace);
        if (!hit) return {};
        hit->Distance /= pace;
        // Beyond the straight part, only the caps can be hit.
        if (std::abs(origin.y + direction.y * hit->Distance) > _capsule.getHalfHeight()) return {};
        return hit;
    }

    btCapsuleShape _capsule;
};

std::unique_ptr<Shape> Placed(std::unique_ptr<Shape> shape, Vec3 center, Quat rotation = {}) {
    shape->Offset = ToBullet(center, rotation);
    return shape;
}

} // namespace

std::unique_ptr<Shape> Shape::Box(Vec3 center, Vec3 halfExtents) {
    // Tested before the sizes are raised, so that a NaN cannot be hidden by the maximum.
    if (!IsFinite(center + halfExtents)) return nullptr;
    return Placed(std::make_unique<BoxShape>(Max(Abs(halfExtents), Vec3::One * SmallestExtent)), center);
}

std::unique_ptr<Shape> Shape::Sphere(Vec3 center, float radius) {
    if (!IsFinite(center) || !std::isfinite(radius)) return nullptr;
    return Placed(std::make_unique<SphereShape>(Math::Max(radius, SmallestExtent)), center);
}

std::unique_ptr<Shape> Shape::Capsule(Vec3 center, Vec3 axis, float radius, float halfLength) {
    // Too short for a side, and negative lengths end here too. The axis no longer matters, and
    // Sphere does its own checks.
    if (halfLength < SmallestExtent) return Sphere(center, radius);
    if (!IsFinite(center + axis) || !std::isfinite(radius + halfLength)) return nullptr;
    return Placed(std::make_unique<CapsuleShape>(Math::Max(radius, SmallestExtent), halfLength), center,
                  Quat::FromTo(Vec3::Up, axis));
}
