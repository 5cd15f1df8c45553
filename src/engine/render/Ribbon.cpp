/*
 * Turns a list of points into a flat strip, with two vertices per point and two triangles between
 * joined neighbours. Several separate runs can share one mesh.
 */
#include "engine/render/Ribbon.h"

void BuildRibbon(std::span<const RibbonPoint> points, Mesh& mesh) {
    std::vector<Vec3> vertices, normals;
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    Vec3 across;
    for (size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        const bool joinsPrevious = i > 0 && !point.StartsRun;
        const bool joinsNext = i + 1 < points.size() && !points[i + 1].StartsRun;
        // An inner point takes its direction from both neighbours, which smooths the bend; the
        // ends of a run use their one neighbour.
        const Vec3 along = points[joinsNext ? i + 1 : i].Position - points[joinsPrevious ? i - 1 : i].Position;
        // Points that coincide have no direction of their own.
        if (const Vec3 own = Cross(along, point.Facing).Normalized(); own != Vec3::Zero) across = own;

        for (float side : {0.f, 1.f}) {
            vertices.push_back(point.Position + across * ((side - 0.5f) * point.Width));
            normals.push_back(point.Facing);
            colors.push_back(point.Tint);
            // u follows the point's index over the whole list, not the length: five points get 0,
            // 0.25, 0.5, 0.75 and 1. The inner Max avoids dividing by zero for a single point.
            uvs.push_back({float(i) / Math::Max(float(points.size()) - 1.f, 1.f), side});
        }
        const int here = int(i) * 2;
        // For point 1, here is 2, which gives the triangles 0, 2, 3 and 0, 3, 1.
        if (joinsPrevious) triangles.insert(triangles.end(), {here - 2, here, here + 1, here - 2, here + 1, here - 1});
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetColors(std::move(colors));
    mesh.SetUvs(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
}
