#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"
#include "engine/scene/Asset.h"

struct GpuMesh;

enum class MeshTopology { Triangles, Quads, Lines, LineStrip, Points };
enum class IndexFormat { UInt16, UInt32 };

struct BoneWeight {
    std::array<int, 4> Bones{};
    std::array<float, 4> Weights{1.f};
};

/// Vertices, and one list of indices for each material. Clockwise faces are front. An attribute list that is shorter
/// than the vertices is padded when drawn, and a submesh with an index out of range is not drawn.
class Mesh : public Asset {
public:
    /// Only recorded: a mesh is always drawn with indices that are wide enough.
    ::IndexFormat IndexFormat = ::IndexFormat::UInt16;

    /// An independent copy.
    std::shared_ptr<Mesh> Clone() const;
    void Clear();

    int VertexCount() const { return int(_vertices.size()); }
    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<Vec3>& Normals() const { return _normals; }
    const std::vector<Color32>& Colors() const { return _colors; }
    const std::vector<Vec2>& Uvs() const { return _uvs; }
    /// The bounds follow.
    void SetVertices(std::vector<Vec3> vertices);
    void SetNormals(std::vector<Vec3> normals);
    void SetColors(std::vector<Color32> colors);
    void SetColors(const std::vector<Color>& colors);
    void SetUvs(std::vector<Vec2> uvs);

    int SubMeshCount() const { return int(_subMeshes.size()); }
    void SetSubMeshCount(int count);
    const std::vector<int>& Indices(int subMesh = 0) const;
    MeshTopology Topology(int subMesh = 0) const;
    /// Adds submeshes as needed.
    void SetIndices(std::vector<int> indices, MeshTopology topology, int subMesh = 0);
    void SetTriangles(std::vector<int> indices, int subMesh = 0);
    /// The faces of all submeshes, with quads split in two.
    std::vector<int> Triangles() const;
    std::vector<int> Triangles(int subMesh) const;

    const ::Bounds& Bounds() const;
    /// Holds until the vertices are set again.
    void SetBounds(const ::Bounds& bounds) { _bounds = bounds; }
    /// Averages the faces at each vertex, so faces that share no vertices stay flat.
    void RecalculateNormals();
    /// How far along the ray it first meets a face, from either side; lines and points are met nowhere.
    std::optional<float> Raycast(const Ray& ray) const;

    /// For skinning: one weight for each vertex, and for each bone the matrix from mesh space into the bone's.
    std::vector<BoneWeight> BoneWeights;
    std::vector<Mat4> BindPoses;

    /// Rises with every change.
    uint32_t Version() const { return _version; }

protected:
    void OnDestroy() override;

private:
    friend class GpuMeshes;
    struct SubMesh {
        std::vector<int> Indices;
        MeshTopology Topology = MeshTopology::Triangles;
    };

    std::vector<Vec3> _vertices, _normals;
    std::vector<Color32> _colors;
    std::vector<Vec2> _uvs;
    std::vector<SubMesh> _subMeshes{1};
    uint32_t _version = 1;
    mutable std::optional<::Bounds> _bounds;
    mutable std::shared_ptr<GpuMesh> _gpu;
};
