/*
 * Gives a component a mesh of its own for editing; _own remembers which, so another mesh put into
 * SharedMesh is cloned at the next OwnMesh.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Mesh.h"

DEFINE_TYPE(MeshFilter) { FIELDS(SharedMesh); }

const std::shared_ptr<Mesh>& MeshFilter::OwnMesh() {
    if (!SharedMesh) SetOwnMesh(std::make_shared<Mesh>());
    else if (SharedMesh != _own.lock()) SetOwnMesh(SharedMesh->Clone());
    return SharedMesh;
}

void MeshFilter::SetOwnMesh(std::shared_ptr<Mesh> mesh) {
    SharedMesh = std::move(mesh);
    _own = SharedMesh;
}
