/*
 * Describes a box by centre and size, calls ShapeChanged when either really changes, and builds
 * the scaled shape on request.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/bullet/Shape.h"

DEFINE_TYPE(BoxCollider) { FIELDS(_center, _size); }

void BoxCollider::SetCenter(Vec3 center) {
    if (center == _center) return;
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec3 size) {
    if (size == _size) return;
    _size = size;
    ShapeChanged();
}

std::unique_ptr<Shape> BoxCollider::BuildShape(Vec3 scale, bool) const {
    // Passes half extents: a size of 2 at scale 3 becomes 3.
    return Shape::Box(Scale(_center, scale), Scale(_size, scale) * 0.5f);
}
