/*
 * Adds box and convex mesh colliders to scene objects, and returns each one so that the caller can
 * keep it or adjust it further.
 */
#include "world/kit/ColliderKit.h"

#include "engine/scene/SceneObject.h"

namespace ColliderKit {

BoxCollider& AddBox(SceneObject& object, Vec3 center, Vec3 size) {
    auto& box = object.AddComponent<BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
    return box;
}

MeshCollider& AddHull(SceneObject& object, std::shared_ptr<Mesh> mesh) {
    auto& hull = object.AddComponent<MeshCollider>();
    hull.SetConvex(true);
    hull.SetSharedMesh(std::move(mesh));
    return hull;
}

} // namespace ColliderKit
