#pragma once

#include <span>

#include "engine/render/Mesh.h"

/// Keeps the graphics card's copies of meshes up to date. All of it needs a current context.
class GpuMeshes {
public:
    /// Draws a submesh with the current program, once for each matrix, and gives the number of triangles.
    static int Draw(const Mesh& mesh, int subMesh, std::span<const Mat4> matrices);
    /// The same submeshes with every line as a quad: a vertex's normal is the line's other end, and its u the side.
    static const Mesh& Widened(const Mesh& mesh);

private:
    static GpuMesh& Prepare(const Mesh& mesh);
};
