/*
 * Makes a height field from the data of the terrain beside it, and no shape without data or on a
 * dynamic body.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/bullet/Shape.h"

DEFINE_TYPE(TerrainCollider) {}

std::unique_ptr<Shape> TerrainCollider::BuildShape(Vec3, bool onDynamicBody) const {
    const Terrain* terrain = GetComponent<Terrain>();
    return terrain && terrain->Data && !onDynamicBody ? Shape::HeightField(*terrain->Data) : nullptr;
}
