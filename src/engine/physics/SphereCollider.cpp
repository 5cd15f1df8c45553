/*
 * Builds a round shape from centre, radius and scale; each setter reports a changed shape only
 * when its value differs.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/bullet/Shape.h"

DEFINE_TYPE(SphereCollider) { FIELDS(_center, _radius); }

void SphereCollider::SetCenter(Vec3 center) {
    if (center == _center) return;
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    ShapeChanged();
}

std::unique_ptr<Shape> SphereCollider::BuildShape(Vec3 scale, bool) const {
    // Mirroring must not make the radius negative: scale (-2, 1, 1) with radius 0.5 gives 0.5 * 2
    // = 1.
    const Vec3 size = Abs(scale);
    return Shape::Sphere(Scale(_center, scale), _radius * Math::Max(size.x, Math::Max(size.y, size.z)));
}
