/*
 * Holds a box's centre and full edge lengths before scaling, with setters that let the shape
 * follow a change.
 */
#pragma once

#include "engine/physics/Collider.h"

class BoxCollider : public Collider {
    DECLARE_TYPE(BoxCollider, Collider)

public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    std::unique_ptr<Shape> BuildShape(Vec3 scale, bool onDynamicBody) const override;

    Vec3 _center;
    Vec3 _size = Vec3::One;
};
