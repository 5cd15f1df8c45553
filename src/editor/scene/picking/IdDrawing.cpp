/*
 * Records draws in which a renderer's colour tells its index in the list plus one, so whoever
 * reads the picture back needs the very same list. Runs of neighbours with one mesh become
 * instanced draws, and the rest are drawn one by one. GroupedByMesh makes such runs longer and has
 * to come before drawing, as it changes the indices.
 */
#include "editor/scene/picking/IdDrawing.h"

#include <algorithm>

#include "editor/rendering/IVireCommandBuffer.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Quorvex::Gripworks::IdDrawing {

namespace {

/// Null for a renderer that builds its mesh itself.
std::shared_ptr<Mesh> PlainMeshOf(const Renderer& renderer) {
    const auto* filter = dynamic_cast<const MeshRenderer*>(&renderer) ? renderer.GetComponent<MeshFilter>() : nullptr;
    return filter ? filter->SharedMesh : nullptr;
}

/// The places of the renderer at `first` and of those right after it that are drawn like it.
std::vector<Mat4> RunFrom(const Renderers& renderers, size_t first, const std::shared_ptr<Mesh>& mesh) {
    const size_t slots = renderers[first]->SharedMaterials.size();
    std::vector<Mat4> places;
    for (const Renderer* renderer : std::span(renderers).subspan(first)) {
        // The run ends here instead of passing over the misfit, because ids follow on without
        // gaps: were the second of three left out, the third would be drawn as id 2 instead of 3.
        if (!IsPickable(renderer) || renderer->SharedMaterials.size() != slots || PlainMeshOf(*renderer) != mesh) break;
        places.push_back(renderer->DrawMatrix());
    }
    return places;
}

/// Draws the run that begins at `first`, and gives its length. The shader counts on from the first id.
size_t DrawRun(Vircom::IVireCommandBuffer& buffer, const Renderers& renderers, size_t first,
               const std::shared_ptr<Shader>& shader) {
    Renderer* renderer = renderers[first];
    // Each run has a material of its own, since the draws are only recorded here and one shared
    // colour would be overwritten by later runs.
    const auto material = std::make_shared<Material>(shader);
    material->SetColor("_SelectionColor", SelectionPicker::EncodeRGBA(int(first) + 1).ToColor());

    const std::shared_ptr<Mesh> mesh = PlainMeshOf(*renderer);
    const std::vector<Mat4> places = mesh ? RunFrom(renderers, first, mesh) : std::vector<Mat4>();
    for (int slot = 0; slot < int(renderer->SharedMaterials.size()); ++slot) {
        if (mesh) buffer.DrawMeshInstanced(mesh, slot, material, 0, places);
        else buffer.DrawRenderer(renderer, material, slot);
    }
    // At least 1, as a run holds the pickable renderer it begins with; DrawIds needs that to move
    // on.
    return mesh ? places.size() : 1;
}

} // namespace

bool IsPickable(const Renderer* renderer) {
    return renderer && !renderer->IsPartOfStaticBatch && renderer->Object().ActiveInHierarchy() &&
           std::ranges::any_of(renderer->SharedMaterials, [](const auto& material) { return material != nullptr; });
}

void DrawIds(Vircom::IVireCommandBuffer& buffer, const Renderers& renderers) {
    const std::shared_ptr<Shader> shader = SelectionPicker::ObjectSelectionShader();
    for (size_t next = 0; next < renderers.size();)
        next += IsPickable(renderers[next]) ? DrawRun(buffer, renderers, next, shader) : 1;
}

Renderers GroupedByMesh(const Renderers& renderers) {
    OrderedMap<std::shared_ptr<Mesh>, Renderers> groups;
    // Meshes A, B, A end up with both A side by side, which takes two runs instead of three if the
    // slot counts agree. Renderers without a plain mesh gather under null.
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer) groups[PlainMeshOf(*renderer)].push_back(renderer);

    Renderers grouped;
    for (const auto& [mesh, group] : groups) grouped.insert(grouped.end(), group.begin(), group.end());
    return grouped;
}

} // namespace Quorvex::Gripworks::IdDrawing
