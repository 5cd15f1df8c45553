#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "world/kit/Materials.h"
#include "world/kit/MeshBuilder.h"
#include "world/kit/Palette.h"

/// Puts meshes on scene objects.
namespace ModelKit {

using MaterialList = std::vector<std::shared_ptr<Material>>;

/// Makes the object itself draw the mesh: one material for each slot, or none for plain matte.
MeshRenderer& Show(SceneObject& object, std::shared_ptr<Mesh> mesh, MaterialList materials = {});
/// The same on a new child.
SceneObject& AddPart(SceneObject& parent, std::string name, std::shared_ptr<Mesh> mesh, MaterialList materials = {},
                     Vec3 position = {}, Vec3 eulerDegrees = {});
/// The sun, sky and haze of a fine day, under a new root object.
SceneObject& AddDaylight(Vec3 sunEulerDegrees = {42.f, 56.f, 0.f});

} // namespace ModelKit
