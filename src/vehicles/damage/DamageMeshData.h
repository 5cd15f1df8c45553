#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class Mesh;
class MeshCollider;
class Transform;

namespace Zelvan {

/// One mesh that dents, drawn or collided with or both. The vertices are in the mesh's own space.
struct DamageMeshData {
    Ref<::Transform> Transform;
    Ref<::MeshCollider> MeshCollider; ///< Optional: it follows the dents.
    bool Damaged = false;             ///< A vertex has moved since the last upload.
    std::vector<Vec3> InitialVerts;
    std::vector<Vec3> Verts;
    std::shared_ptr<::Mesh> Mesh; ///< This vehicle's own copy.

    /// Hands `Verts` to the mesh and rebuilds the collider.
    void Upload(bool calculateNormals);
};

} // namespace Zelvan
