/*
 * Draws an invisible triangle with the materials found in the scenes, once per lighting
 * combination, so that their shader variants compile now and not in the middle of a frame.
 * Combinations with shadows are left out on request.
 */
#include "engine/render/passes/ShaderWarmUp.h"

#include <set>

#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuDevice.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr LightingFeatures Lightings[] = {{false, false}, {false, true}, {true, false}, {true, true}};

// Inactive renderers count too, as they may be enabled later; the set drops repeated materials.
std::set<const Material*> MaterialsInScenes() {
    std::set<const Material*> materials;
    for (const Renderer* renderer : Scenes::FindAll<Renderer>(Inactive::Include))
        for (const std::shared_ptr<Material>& material : renderer->SharedMaterials) materials.insert(material.get());
    return materials;
}

} // namespace

void WarmUpShaders(GpuDevice& device, bool withShadows) {
    const FrameStatistics ofThePicture = device.Statistics;
    Mesh empty;
    empty.SetVertices({Vec3::Zero});
    // All corners are the same vertex, so the triangle has no area and touches no pixel.
    empty.SetTriangles({0, 0, 0});
    for (const Material* material : MaterialsInScenes())
        for (LightingFeatures lighting : Lightings)
            if (withShadows || !lighting.Shadows)
                device.Draw({&empty, 0, material, {&Mat4::Identity, 1}, -1, nullptr, lighting});
    // Keeps these draws out of the frame's counts.
    device.Statistics = ofThePicture;
}
