#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

/// Makes scene objects solid.
namespace ColliderKit {

BoxCollider& AddBox(SceneObject& object, Vec3 center, Vec3 size);
inline BoxCollider& AddBox(SceneObject& object, const Bounds& box) { return AddBox(object, box.Center, box.Size()); }
/// The convex hull of the mesh's vertices.
MeshCollider& AddHull(SceneObject& object, std::shared_ptr<Mesh> mesh);

} // namespace ColliderKit
