/*
 * Bends a mesh on the CPU by blending bone matrices per vertex. Drawing, bounds and ray hits all
 * go through Posed, which keeps one baked mesh and bakes it again when its stamp changes, so they
 * agree on the shape.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

DEFINE_TYPE(SkinnedMeshRenderer) { FIELDS(SharedMesh, Bones, RootBone); }

namespace {

// Rest positions come with w = 1 and normals with w = 0, so that translation moves the former and
// not the latter. An influence whose bone index is out of range keeps its share at the rest place.
Vec3 Blend(const std::vector<Mat4>& bones, const BoneWeight& weight, Vec4 rest) {
    Vec4 sum;
    for (size_t i = 0; i < weight.Bones.size(); ++i) {
        const size_t bone = size_t(weight.Bones[i]);
        if (weight.Weights[i] > 0.f) sum = sum + (bone < bones.size() ? bones[bone] * rest : rest) * weight.Weights[i];
    }
    return sum.XYZ();
}

} // namespace

// The result must not be SharedMesh itself, as it is cleared before the rest shape is read.
void SkinnedMeshRenderer::BakeMesh(Mesh& result) const {
    result.Clear();
    if (!SharedMesh) return;
    const Mesh& rest = *SharedMesh;

    std::vector<Mat4> bones(Math::Min(Bones.size(), rest.BindPoses.size()));
    const Mat4 worldToLocal = GetTransform().WorldToLocal();
    // Read from right to left: from the mesh into the bone's space, out to the world, then into
    // this object's space.
    for (size_t i = 0; i < bones.size(); ++i)
        if (Bones[i]) bones[i] = worldToLocal * Bones[i]->LocalToWorld() * rest.BindPoses[i];

    std::vector<Vec3> vertices = rest.Vertices(), normals = rest.Normals();
    for (size_t i = 0; i < Math::Min(vertices.size(), rest.BoneWeights.size()); ++i) {
        vertices[i] = Blend(bones, rest.BoneWeights[i], {vertices[i], 1.f});
        if (i < normals.size()) normals[i] = Blend(bones, rest.BoneWeights[i], {normals[i], 0.f}).Normalized();
    }

    result.SetVertices(std::move(vertices));
    result.SetNormals(std::move(normals));
    result.SetColors(rest.Colors());
    result.SetUvs(rest.Uvs());
    for (int i = 0; i < rest.SubMeshCount(); ++i) result.SetIndices(rest.Indices(i), rest.Topology(i), i);
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    const Mesh* mesh = Posed();
    return mesh ? mesh->Bounds() : ::Bounds{};
}

const Mesh* SkinnedMeshRenderer::Posed() const {
    if (!SharedMesh || Bones.empty() || SharedMesh->BoneWeights.empty()) return SharedMesh.get();

    // Versions only rise, so their sum changes whenever one of them does.
    uint64_t stamp =
        reinterpret_cast<uintptr_t>(SharedMesh.get()) + SharedMesh->Version() + GetTransform().PoseVersion();
    for (const Ref<Transform>& bone : Bones)
        if (bone) stamp += bone->PoseVersion();

    if (!_posed) _posed = std::make_shared<Mesh>();
    if (stamp != _posedStamp) BakeMesh(*_posed);
    _posedStamp = stamp;
    // The same mesh object is refilled, so a pointer from an earlier call shows the newer pose.
    return _posed.get();
}
