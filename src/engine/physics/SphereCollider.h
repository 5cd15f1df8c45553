#pragma once

#include "engine/physics/Collider.h"

/// It stays round: the largest axis of the scale counts.
class SphereCollider : public Collider {
    DECLARE_TYPE(SphereCollider, Collider)

public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    std::unique_ptr<Shape> BuildShape(Vec3 scale, bool onDynamicBody) const override;

    Vec3 _center;
    float _radius = 0.5f;
};
