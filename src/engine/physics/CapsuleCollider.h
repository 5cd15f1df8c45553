/*
 * Holds a capsule's measures before scaling, with setters that let the shape follow a change.
 */
#pragma once

#include "engine/physics/Collider.h"

class CapsuleCollider : public Collider {
    DECLARE_TYPE(CapsuleCollider, Collider)

public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height);
    /// The local axis that it lies along: 0, 1 or 2.
    int Direction() const { return _direction; }
    void SetDirection(int axis);

private:
    std::unique_ptr<Shape> BuildShape(Vec3 scale, bool onDynamicBody) const override;

    Vec3 _center;
    float _radius = 0.5f;
    // With the default radius, 1 of the 2 is straight and each cap takes 0.5.
    float _height = 2.f;
    int _direction = 1;
};
