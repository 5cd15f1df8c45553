/*
 * Mirrors meshes into GL buffers and draws them instanced. Draw and Widened both go through
 * Prepare, which makes the GL objects when needed and uploads again when the mesh's version has
 * moved on. All submeshes share one vertex buffer and one index buffer, and each keeps its range
 * in the latter. Lines that need a width are turned into a second mesh of quads, which is cached
 * beside the buffers and drawn like any other.
 */
#include "engine/render/gl/GpuMeshes.h"

#include <algorithm>

#include "engine/render/gl/GlName.h"

struct GpuMesh {
    struct Range {
        GLenum Mode;
        // Counted in indices, not bytes.
        size_t First;
        GLsizei Count;
    };

    GlName Layout, Vertices, Indices, Matrices;
    std::vector<Range> SubMeshes;
    // Stays 0 until the first upload, then holds the mesh version that the buffers match.
    uint32_t Version = 0;
    std::unique_ptr<Mesh> Widened;
};

namespace {

/// The attribute locations of Prelude.glsl. The matrix takes one for each column.
enum Attribute : GLuint { PositionAttribute, NormalAttribute, ColorAttribute, UvAttribute, MatrixAttribute };

// The layout of the vertex buffer. CreateLayout describes it field by field, so a change here
// needs one there.
struct Vertex {
    Vec3 Position, Normal;
    Color32 Tint;
    Vec2 Uv;
};

// Lets normals, colours and uvs be absent or shorter than the positions.
template <class T> T AtOr(const std::vector<T>& values, size_t index, T fallback) {
    return index < values.size() ? values[index] : fallback;
}

template <class T> void Fill(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(data.size_bytes()), data.data(), usage);
}

void Describe(GLuint attribute, GLint size, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<void*>(offset));
}

void CreateLayout(GpuMesh& gpu) {
    gpu.Layout = GlName(GlName::Kind::VertexArray);
    for (GlName* buffer : {&gpu.Vertices, &gpu.Indices, &gpu.Matrices}) *buffer = GlName(GlName::Kind::Buffer);

    glBindVertexArray(gpu.Layout);
    // glVertexAttribPointer records the buffer bound at that moment, so each group of attributes
    // needs its own buffer bound first.
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Vertices);
    Describe(PositionAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    Describe(NormalAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Normal));
    Describe(ColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Tint));
    Describe(UvAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Matrices);
    for (GLuint column = 0; column < 4; ++column) {
        Describe(MatrixAttribute + column, 4, GL_FLOAT, sizeof(Mat4), column * sizeof(Vec4));
        // Steps once per instance rather than per vertex, so each copy gets its own matrix.
        glVertexAttribDivisor(MatrixAttribute + column, 1);
    }
}

GLenum ModeOf(MeshTopology topology) {
    switch (topology) {
    case MeshTopology::Lines: return GL_LINES;
    case MeshTopology::LineStrip: return GL_LINE_STRIP;
    case MeshTopology::Points: return GL_POINTS;
    default: return GL_TRIANGLES;
    }
}

/// Empty when one is out of range.
std::vector<int> DrawableIndices(const Mesh& mesh, int subMesh) {
    const bool faces = ModeOf(mesh.Topology(subMesh)) == GL_TRIANGLES;
    std::vector<int> indices = faces ? mesh.Triangles(subMesh) : mesh.Indices(subMesh);
    // One bad index empties the whole submesh, since GL would otherwise read past the vertex
    // buffer.
    if (std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= mesh.VertexCount(); })) return {};
    return indices;
}

void Upload(GpuMesh& gpu, const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.Vertices().size());
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {mesh.Vertices()[i], AtOr(mesh.Normals(), i, Vec3::Up),
                       AtOr<Color32>(mesh.Colors(), i, Color::White), AtOr(mesh.Uvs(), i, {})};

    std::vector<int> indices;
    gpu.SubMeshes.clear();
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<int> own = DrawableIndices(mesh, subMesh);
        // An empty submesh still gets a range, so that submesh numbers match the mesh. After a
        // first submesh of 6 indices, the second starts at 6.
        gpu.SubMeshes.push_back({ModeOf(mesh.Topology(subMesh)), indices.size(), GLsizei(own.size())});
        indices.insert(indices.end(), own.begin(), own.end());
    }

    // A second upload shows that the mesh changes, so the hint becomes dynamic.
    const GLenum usage = gpu.Version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    // The index buffer binding belongs to the bound vertex array. Without this line, the fill
    // below would alter whichever layout was bound last.
    glBindVertexArray(gpu.Layout);
    Fill<Vertex>(GL_ARRAY_BUFFER, gpu.Vertices, vertices, usage);
    Fill<int>(GL_ELEMENT_ARRAY_BUFFER, gpu.Indices, indices, usage);
    gpu.Version = mesh.Version();
    // Built from the old vertices, so it must be made again.
    gpu.Widened.reset();
}

std::unique_ptr<Mesh> Widen(const Mesh& mesh) {
    auto wide = std::make_unique<Mesh>();
    std::vector<Vec3> ends, otherEnds;
    std::vector<Color32> colors;
    std::vector<Vec2> sides;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<int> indices = DrawableIndices(mesh, subMesh);
        const size_t stride = mesh.Topology(subMesh) == MeshTopology::Lines ? 2 : 1;
        std::vector<int> quads;
        for (size_t line = 0; line + 1 < indices.size(); line += stride)
            for (size_t corner = 0; corner < 4; ++corner) {
                // Corners 0 and 1 sit at the first end and look to the second; corners 2 and 3 do
                // the reverse. As the direction flips too, the sides -1, 1, -1, 1 go round the
                // quad when measured against the direction to the other end.
                const size_t end = size_t(indices[line + corner / 2]), other = size_t(indices[line + 1 - corner / 2]);
                quads.push_back(int(ends.size()));
                ends.push_back(mesh.Vertices()[end]);
                otherEnds.push_back(mesh.Vertices()[other]);
                colors.push_back(AtOr<Color32>(mesh.Colors(), end, Color::White));
                sides.push_back({corner % 2 == 0 ? -1.f : 1.f, 0.f});
            }
        wide->SetIndices(std::move(quads), MeshTopology::Quads, subMesh);
    }
    wide->SetVertices(std::move(ends));
    wide->SetNormals(std::move(otherEnds));
    wide->SetColors(std::move(colors));
    wide->SetUvs(std::move(sides));
    return wide;
}

} // namespace

GpuMesh& GpuMeshes::Prepare(const Mesh& mesh) {
    // A copy of a mesh starts out sharing its original's.
    if (mesh._gpu.use_count() != 1 || !mesh._gpu->Layout) {
        // The count is 0 for a mesh without GL objects and above 1 for one that shares them, and
        // Layout reads as 0 once its context has gone. Each case needs objects of its own.
        mesh._gpu = std::make_shared<GpuMesh>();
        CreateLayout(*mesh._gpu);
    }
    if (mesh._gpu->Version != mesh.Version()) Upload(*mesh._gpu, mesh);
    return *mesh._gpu;
}

int GpuMeshes::Draw(const Mesh& mesh, int subMesh, std::span<const Mat4> matrices) {
    const GpuMesh& gpu = Prepare(mesh);
    const auto [mode, first, count] = gpu.SubMeshes[size_t(subMesh)];
    glBindVertexArray(gpu.Layout);
    Fill(GL_ARRAY_BUFFER, gpu.Matrices, matrices, GL_STREAM_DRAW);
    // The offset is in bytes, hence the multiplication.
    glDrawElementsInstanced(mode, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(int)),
                            GLsizei(matrices.size()));
    // 36 indices at 10 places make 120 triangles; lines and points count as 0.
    return mode == GL_TRIANGLES ? count / 3 * int(matrices.size()) : 0;
}

// The result belongs to the mesh's GPU copy and lasts only until a changed mesh is uploaded again.
const Mesh& GpuMeshes::Widened(const Mesh& mesh) {
    GpuMesh& gpu = Prepare(mesh);
    if (!gpu.Widened) gpu.Widened = Widen(mesh);
    return *gpu.Widened;
}
