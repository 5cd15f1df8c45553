/*
 * Stores vertex attributes and submesh indices, and answers geometric questions about them on the
 * CPU. The setters replace whole lists and raise the version, by which a reader can tell that the
 * data changed. Bounds are worked out on first request and kept until the vertices are set again.
 * Normals are computed from the triangle list that Triangles builds, while Raycast walks the
 * submeshes itself.
 */
#include "engine/render/Mesh.h"

#include <cmath>

namespace {

/// Where the ray meets the triangle, from either side, as a distance along it.
std::optional<float> RaycastTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    // Solves for the hit as a + u * ab + v * ac, which lies in the triangle when u and v are not
    // negative and their sum is at most 1. The determinant's sign is not tested, so both sides
    // count.
    const Vec3 ab = b - a, ac = c - a, across = Cross(ray.Direction, ac);
    const float determinant = Dot(ab, across);
    if (std::abs(determinant) < 1e-12f) return std::nullopt; // edge-on, or no face at all
    const Vec3 fromA = ray.Origin - a;
    const float u = Dot(fromA, across) / determinant;
    if (u < 0.f || u > 1.f) return std::nullopt;
    const Vec3 up = Cross(fromA, ab);
    const float v = Dot(ray.Direction, up) / determinant;
    if (v < 0.f || u + v > 1.f) return std::nullopt;
    // Measured in lengths of the ray's direction, so it is in metres only if that has length 1.
    // Negative values lie behind the origin.
    const float along = Dot(ac, up) / determinant;
    return along >= 0.f ? std::optional(along) : std::nullopt;
}

} // namespace

std::shared_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_shared<Mesh>(*this);
    // The member-wise copy also took the pointer to the GPU data; dropping it keeps the two meshes
    // from sharing one.
    copy->_gpu.reset();
    return copy;
}

void Mesh::Clear() {
    SetVertices({});
    _normals.clear();
    _colors.clear();
    _uvs.clear();
    // One empty submesh stays, since the count never falls below 1.
    _subMeshes.assign(1, {});
    BoneWeights.clear();
    BindPoses.clear();
}

void Mesh::OnDestroy() {
    Clear();
    _gpu.reset();
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    _vertices = std::move(vertices);
    // Also discards bounds given through SetBounds, so those must be set after the vertices.
    _bounds.reset();
    ++_version;
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    _normals = std::move(normals);
    ++_version;
}

void Mesh::SetColors(std::vector<Color32> colors) {
    _colors = std::move(colors);
    ++_version;
}

void Mesh::SetColors(const std::vector<Color>& colors) {
    SetColors(std::vector<Color32>(colors.begin(), colors.end()));
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    _uvs = std::move(uvs);
    ++_version;
}

void Mesh::SetSubMeshCount(int count) {
    _subMeshes.resize(size_t(Math::Max(count, 1)));
    ++_version;
}

const std::vector<int>& Mesh::Indices(int subMesh) const { return _subMeshes.at(size_t(subMesh)).Indices; }

MeshTopology Mesh::Topology(int subMesh) const { return _subMeshes.at(size_t(subMesh)).Topology; }

void Mesh::SetIndices(std::vector<int> indices, MeshTopology topology, int subMesh) {
    // Raises the version even when the count stays the same, which is what marks the new indices
    // as a change. A negative submesh makes the access below throw.
    SetSubMeshCount(Math::Max(SubMeshCount(), subMesh + 1));
    _subMeshes.at(size_t(subMesh)) = {std::move(indices), topology};
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    SetIndices(std::move(indices), MeshTopology::Triangles, subMesh);
}

std::vector<int> Mesh::Triangles() const {
    std::vector<int> all;
    for (int subMesh = 0; subMesh < SubMeshCount(); ++subMesh) {
        const std::vector<int> triangles = Triangles(subMesh);
        all.insert(all.end(), triangles.begin(), triangles.end());
    }
    return all;
}

std::vector<int> Mesh::Triangles(int subMesh) const {
    const std::vector<int>& indices = Indices(subMesh);
    // Leaves out an incomplete last triangle: of 8 indices, 6 are returned.
    if (Topology(subMesh) == MeshTopology::Triangles) return {indices.begin(), indices.end() - indices.size() % 3};

    // Corners 0 1 2 3 become 0 1 2 and 0 2 3, which keeps the winding. Lines and points give an
    // empty list.
    std::vector<int> triangles;
    if (Topology(subMesh) == MeshTopology::Quads)
        for (size_t quad = 0; quad + 3 < indices.size(); quad += 4)
            for (size_t corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(indices[quad + corner]);
    return triangles;
}

const Bounds& Mesh::Bounds() const {
    if (!_bounds) {
        // Starting from a real vertex keeps the origin out of the box of a mesh that lies far from
        // it. No vertices give an empty box at the origin.
        Vec3 min = _vertices.empty() ? Vec3{} : _vertices.front(), max = min;
        for (Vec3 vertex : _vertices) {
            min = Min(min, vertex);
            max = Max(max, vertex);
        }
        _bounds = ::Bounds::FromMinMax(min, max);
    }
    return *_bounds;
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(_vertices.size());
    const std::vector<int> triangles = Triangles();
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const size_t a = size_t(triangles[i]), b = size_t(triangles[i + 1]), c = size_t(triangles[i + 2]);
        // The cross product is twice as long as the face's area, so larger faces weigh more in the
        // sum. An index out of range throws here, before the unchecked write below.
        const Vec3 areaNormal = Cross(_vertices.at(b) - _vertices.at(a), _vertices.at(c) - _vertices.at(a));
        for (size_t corner : {a, b, c}) normals[corner] += areaNormal;
    }
    // Not `Normalized`, which would take the faces of a few millimetres for empty.
    for (Vec3& normal : normals) normal = normal.SquaredLength() > 0.f ? normal / normal.Length() : Vec3::Up;
    SetNormals(std::move(normals));
}

std::optional<float> Mesh::Raycast(const Ray& ray) const {
    std::optional<float> nearest;
    const auto corner = [&](int index) { return _vertices[size_t(index)]; };
    const auto meet = [&](int a, int b, int c) {
        const int count = VertexCount();
        // A bad index skips only its own face, where RecalculateNormals would throw.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) return;
        if (const auto along = RaycastTriangle(ray, corner(a), corner(b), corner(c));
            along && (!nearest || *along < *nearest))
            nearest = along;
    };
    for (const SubMesh& subMesh : _subMeshes) {
        const std::vector<int>& at = subMesh.Indices;
        if (subMesh.Topology == MeshTopology::Triangles)
            for (size_t i = 0; i + 2 < at.size(); i += 3) meet(at[i], at[i + 1], at[i + 2]);
        else if (subMesh.Topology == MeshTopology::Quads)
            for (size_t i = 0; i + 3 < at.size(); i += 4) {
                meet(at[i], at[i + 1], at[i + 2]);
                meet(at[i], at[i + 2], at[i + 3]);
            }
    }
    return nearest;
}
