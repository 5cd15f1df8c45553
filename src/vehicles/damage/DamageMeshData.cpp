/*
 * Sends edited vertices to the mesh, then hands the mesh to the collider last so that it gets the
 * final shape.
 */
#include "vehicles/damage/DamageMeshData.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"

namespace Zelvan {

void DamageMeshData::Upload(bool calculateNormals) {
    Damaged = false;
    if (!IsAlive(Mesh)) return;
    Mesh->SetVertices(Verts);
    if (calculateNormals) Mesh->RecalculateNormals();
    if (MeshCollider) MeshCollider->SetSharedMesh(Mesh);
}

} // namespace Zelvan
