/*
 * Supplies the mesh and bounds of the filter on the same object, asking the filter anew each time
 * so that a swapped mesh shows.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Mesh.h"

DEFINE_TYPE(MeshRenderer) {}

MeshRenderer& MeshRenderer::AddTo(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    object.GetOrAddComponent<MeshFilter>().SharedMesh = std::move(mesh);
    MeshRenderer& renderer = object.GetOrAddComponent<MeshRenderer>();
    renderer.SharedMaterials = {std::move(material)};
    return renderer;
}

Bounds MeshRenderer::LocalBounds() const {
    const Mesh* mesh = FilterMesh();
    return mesh ? mesh->Bounds() : ::Bounds{};
}

const Mesh* MeshRenderer::FilterMesh() const {
    // Only a filter that was found is kept, so one added later is still picked up.
    if (!_filter) _filter = GetComponent<MeshFilter>();
    return _filter ? _filter->SharedMesh.get() : nullptr;
}
