#pragma once

#include "engine/physics/Collider.h"

/// The height field of the `Terrain` on the same object. It ignores scale.
class TerrainCollider : public Collider {
    DECLARE_TYPE(TerrainCollider, Collider)

private:
    std::unique_ptr<Shape> BuildShape(Vec3 scale, bool onDynamicBody) const override;
};
