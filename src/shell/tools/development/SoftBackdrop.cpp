/*
 * Simulates specks in a hidden sphere of radius Size and shows each one by its direction alone, at
 * a fixed distance from the centre. OnStart builds the parts and fills the speck list; OnFrame
 * then moves each hidden position and derives the visible pose and scale from it.
 */
#include "shell/tools/development/SoftBackdrop.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace {

constexpr float SpeckDistance = 0.3f;

// Makes a copy that is visible from within: the normals are negated, and the triangles wound the
// other way. The source mesh stays unchanged.
std::shared_ptr<Mesh> InsideOut(const Mesh& mesh) {
    const auto inverted = mesh.Clone();
    std::vector<Vec3> normals = mesh.Normals();
    for (Vec3& normal : normals) normal = -normal;
    inverted->SetNormals(std::move(normals));
    std::vector<int> triangles = mesh.Triangles();
    // Reversing the whole list also reverses the three corners of each triangle: 0 1 2, 3 4 5
    // becomes 5 4 3, 2 1 0.
    std::ranges::reverse(triangles);
    inverted->SetSubMeshCount(1);
    inverted->SetTriangles(std::move(triangles));
    return inverted;
}

} // namespace

DEFINE_TYPE(SoftBackdrop) { FIELDS(speckMesh, sphereMesh, speckMaterial, sphereMaterial, speckScale, speckMaxSpeed); }

Transform& SoftBackdrop::AddPart(std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    SceneObject& part = Object().CreateChild(std::move(name));
    MeshRenderer::AddTo(part, std::move(mesh), std::move(material)).CastShadows = false;
    return part.GetTransform();
}

void SoftBackdrop::OnStart() {
    if (sphereMesh) AddPart("Sphere", InsideOut(*sphereMesh), sphereMaterial);
    _specks.resize(ParticleCount);
    for (Speck& speck : _specks) {
        for (int axis = 0; axis < 3; ++axis) speck.Position[axis] = Random::Range(-Size, Size);
        speck.Velocity = Random::InsideUnitSphere() * speckMaxSpeed;
        speck.Shown = &AddPart("Speck", speckMesh, speckMaterial);
    }
}

void SoftBackdrop::OnFrame() {
    for (Speck& speck : _specks) {
        speck.Position += speck.Velocity * Time::Delta();
        // A speck that leaves comes back at the opposite point of the surface. Its scale is zero
        // there, so the jump is not seen.
        if (speck.Position.Length() > Size) speck.Position = -speck.Position.Normalized() * Size;

        const Vec3 outwards = speck.Position.Normalized();
        // Nearly full size for most of the way, then a quick drop: 0.94 at half the radius, 0 at
        // the edge.
        const float swell = 1.f - std::pow(Math::Min(speck.Position.Length() / Size, 1.f), 4.f);
        speck.Shown->SetLocalPose(outwards * SpeckDistance, Quat::LookRotation(outwards));
        speck.Shown->SetLocalScale(Vec3::One * (speckScale * swell));
    }
}
