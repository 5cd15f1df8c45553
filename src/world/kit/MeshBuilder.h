#pragma once

#include <string_view>

#include "engine/render/Mesh.h"

/// Builds a faceted, vertex-coloured mesh from shapes. Texture coordinates are metres, projected along each face's
/// main axis. The solids face outwards whichever way their outlines run.
///
///     auto mesh = MeshBuilder().Tint(Palette::Red).Box({0, 1, 0}, {2, 2, 2})
///                              .Tint(Palette::Steel).Cylinder({0, 2, 0}, {0, 3, 0}, 0.1f).Build();
class MeshBuilder {
public:
    using Ring = std::vector<Vec3>;
    enum class Ends { Capped, Open };

    // These hold for the shapes that follow.
    MeshBuilder& Tint(Color color);
    /// The submesh, and so the material slot.
    MeshBuilder& Slot(int subMesh);
    /// Replaces the placement. A mirror is fine.
    MeshBuilder& Place(const Mat4& matrix);
    MeshBuilder& Place(Vec3 position = {}, Vec3 eulerDegrees = {}, Vec3 scale = Vec3::One);

    /// Faces are seen from the side on which their corners run clockwise.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// Flat, and convex or not.
    MeshBuilder& Polygon(const Ring& corners);
    /// A rectangle that faces up; `size` is x by z.
    MeshBuilder& Patch(Vec3 center, Vec2 size);

    MeshBuilder& Box(Vec3 center, Vec3 size);
    /// With cut edges that catch the light.
    MeshBuilder& BevelBox(Vec3 center, Vec3 size, float bevel);
    /// Fills the box, rising towards +z.
    MeshBuilder& Wedge(Vec3 center, Vec3 size);
    /// A bar of square section.
    MeshBuilder& Beam(Vec3 from, Vec3 to, float thickness);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 12);
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12);
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 10);
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 10);
    MeshBuilder& Torus(Vec3 center, Vec3 axis, float radius, float thickness, int sides = 16);
    /// Turns a profile of (radius, distance along the axis) points about an axis.
    MeshBuilder& Lathe(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile, int sides = 12);
    /// Sweeps a flat outline along `offset`.
    MeshBuilder& Extrude(const Ring& outline, Vec3 offset);
    /// Skins closed cross-sections that all have the same number of points.
    MeshBuilder& Loft(const std::vector<Ring>& sections, Ends ends = Ends::Capped);
    /// Stencilled digits and capitals in the xy plane, centred, to be read from -z.
    MeshBuilder& Lettering(std::string_view text, Vec3 center, float height);
    /// Another mesh's faces, with its colours times the tint.
    MeshBuilder& Append(const Mesh& mesh);

    bool IsEmpty() const { return _positions.empty(); }
    std::shared_ptr<Mesh> Build(std::string name = {}) const;

private:
    void AddFace(Ring corners, const std::vector<int>& triangles);

    Color _tint = Color::White;
    int _slot = 0;
    Mat4 _placement;
    bool _mirrored = false;
    std::vector<Vec3> _positions, _normals;
    std::vector<Color32> _colors;
    std::vector<Vec2> _uvs;
    std::vector<std::vector<int>> _triangles{1};
};
