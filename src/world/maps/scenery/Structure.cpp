/*
 * Models one child object through a single mesh builder: each finish selects a submesh slot and a
 * tint, and the last call pairs the slots with materials by number. Colliders go onto the object
 * at once, but nothing is drawn until that call.
 */
#include "world/maps/scenery/Structure.h"

#include "shell/config/LayersData.h"
#include "world/kit/ColliderKit.h"
#include "world/kit/ModelKit.h"
#include "world/maps/scenery/Surfaces.h"

namespace {
// The numbers are positions in the material list of Finish, so both must keep the same order.
enum Slot { PlainSlot, ConcreteSlot, HazardSlot, GlossySlot, DecalSlot };
} // namespace

Structure::Structure(SceneObject& root, std::string name, Spot spot) : _object(root.CreateChild(std::move(name))) {
    _object.SetLayer(LayersData::Ground);
    _object.GetTransform().SetLocalPose(spot.Position, Quat::Euler(0.f, spot.Heading, 0.f));
}

MeshBuilder& Structure::Plain(Color color) { return _mesh.Slot(PlainSlot).Tint(color); }

MeshBuilder& Structure::Concrete(Color color) { return _mesh.Slot(ConcreteSlot).Tint(color); }

MeshBuilder& Structure::Hazard() { return _mesh.Slot(HazardSlot).Tint(Color::White); }

MeshBuilder& Structure::Glossy(Color color) { return _mesh.Slot(GlossySlot).Tint(color); }

MeshBuilder& Structure::Decal(Color color) { return _mesh.Slot(DecalSlot).Tint(color); }

void Structure::Collide(Vec3 center, Vec3 size) { ColliderKit::AddBox(_object, center, size); }

// A hull fills every hollow, so only convex shapes collide just as they look.
void Structure::Collide(const MeshBuilder& shapes) { ColliderKit::AddHull(_object, shapes.Build()); }

void Structure::Finish(float drawDistance) {
    const std::shared_ptr<Mesh> mesh = _mesh.Build(_object.Name);
    ModelKit::MaterialList materials{Materials::Matte(), Materials::Concrete(), Materials::Hazard(), Materials::Paint(),
                                     Surfaces::Marking()};
    materials.resize(size_t(mesh->SubMeshCount()));
    // Slots below the highest one may be unused. They keep their place in the list, so that the
    // later ones still match, but get no material.
    for (int slot = 0; slot < mesh->SubMeshCount(); ++slot)
        if (mesh->Indices(slot).empty()) materials[size_t(slot)] = nullptr;
    ModelKit::Show(_object, mesh, std::move(materials)).DrawDistance = drawDistance;
}
