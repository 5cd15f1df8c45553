/*
 * Describes a capsule along one local axis, reports changes through ShapeChanged, and applies the
 * scale when a shape is built.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/bullet/Shape.h"

DEFINE_TYPE(CapsuleCollider) { FIELDS(_center, _radius, _height, _direction); }

void CapsuleCollider::SetCenter(Vec3 center) {
    if (center == _center) return;
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height == _height) return;
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    _direction = Math::Clamp(axis, 0, 2);
    ShapeChanged();
}

std::unique_ptr<Shape> CapsuleCollider::BuildShape(Vec3 scale, bool) const {
    const Vec3 size = Abs(scale);
    // The larger scale across the axis wins, since a capsule's section stays round: scales 1 and 3
    // turn 0.5 into 1.5.
    const float radius = _radius * Math::Max(size[(_direction + 1) % 3], size[(_direction + 2) % 3]);
    Vec3 axis;
    axis[_direction] = 1.f;
    // Passes half the straight part: height 2 and radius 0.5 give 0.5.
    return Shape::Capsule(Scale(_center, scale), axis, radius, 0.5f * _height * size[_direction] - radius);
}
