#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/bullet/Convert.h"

class Mesh;
class TerrainData;

struct ShapeHit {
    float Distance;
    Vec3 Normal;
};

/// A collider's geometry with its scale baked in: Bullet's shape for contacts, and exact ray tests of our own.
class Shape {
public:
    /// Where the shape's origin lies in its object's unscaled axes.
    btTransform Offset = btTransform::getIdentity();

    virtual ~Shape() = default;

    virtual btCollisionShape& Geometry() = 0;
    /// In the shape's own space. Only surfaces that face the ray count, so a ray from inside hits nothing.
    virtual std::optional<ShapeHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const = 0;

    // Sizes too small to collide with are raised; what has no usable geometry gives null.
    static std::unique_ptr<Shape> Box(Vec3 center, Vec3 halfExtents);
    static std::unique_ptr<Shape> Sphere(Vec3 center, float radius);
    /// `halfLength` reaches from the centre to the centre of a cap.
    static std::unique_ptr<Shape> Capsule(Vec3 center, Vec3 axis, float radius, float halfLength);
    static std::unique_ptr<Shape> Hull(const Mesh& mesh, Vec3 scale);
    static std::unique_ptr<Shape> Triangles(const Mesh& mesh, Vec3 scale);
    static std::unique_ptr<Shape> HeightField(const TerrainData& terrain);
};

/// The rounding of edges that keeps contact finding on its fast path, in metres.
inline constexpr float ShapeMargin = 0.01f;

inline Aabb BoundsOf(const btCollisionShape& shape, const btTransform& pose) {
    Aabb bounds;
    shape.getAabb(pose, bounds.Min, bounds.Max);
    return bounds;
}
