/*
 * Puts a mesh with its materials on an object or on a new child of it, and sets up the sun and the
 * fog.
 */
#include "world/kit/ModelKit.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"

MeshRenderer& ModelKit::Show(SceneObject& object, std::shared_ptr<Mesh> mesh, MaterialList materials) {
    // Counted before the mesh is moved away below. The slots share one matte material, and an
    // object without a mesh still gets one.
    if (materials.empty()) materials.assign(mesh ? size_t(mesh->SubMeshCount()) : 1, Materials::Matte());
    MeshRenderer& renderer = MeshRenderer::AddTo(object, std::move(mesh), nullptr);
    renderer.SharedMaterials = std::move(materials);
    return renderer;
}

SceneObject& ModelKit::AddPart(SceneObject& parent, std::string name, std::shared_ptr<Mesh> mesh,
                               MaterialList materials, Vec3 position, Vec3 eulerDegrees) {
    SceneObject& part = parent.CreateChild(std::move(name));
    part.GetTransform().SetLocalPose(position, Quat::Euler(eulerDegrees));
    Show(part, std::move(mesh), std::move(materials));
    return part;
}

SceneObject& ModelKit::AddDaylight(Vec3 sunEulerDegrees) {
    SceneObject& daylight = SceneObject::Create("Daylight");
    daylight.GetTransform().SetEulerAngles(sunEulerDegrees);

    Light& sun = daylight.AddComponent<Light>();
    sun.Type = LightType::Directional;
    sun.Color = Color::Hex(0xFFF0D6);
    // Has to stay below the 1.05 of the model light in Portraits.cpp, which must outshine it to
    // take its place.
    sun.Intensity = 1.02f;

    EnvironmentSettings& sky = daylight.AddComponent<Environment>().Settings;
    sky.Fog = true;
    sky.FogStart = 60.f;
    sky.FogEnd = 2600.f;
    return daylight;
}
