/*
 * Turns simple shapes into vertices and triangles and hands them out as one mesh. The shape calls
 * append to shared position, normal and weight lists and put their indices into the list of their
 * slot. Curved sides go through JoinLoops and flat faces through AddFace, while a cube is copied
 * from a ready-made mesh. Build comes last and leaves the lists as they are.
 */
#include "editor/handles/models/RigMeshBuilder.h"

#include "editor/rendering/GraphicsUtility.h"

namespace Quorvex::Gripworks {
namespace {

constexpr int TubeSides = 12;
constexpr int RingSides = 6;
constexpr float RingThickness = 0.05f;

/// Direction number `step` of `count` even ones around the axis.
Vec3 Spoke(Vec3 axis, int step, int count) {
    return Quat::AngleAxis(360.f * float(step) / float(count), axis) * AnyPerpendicular(axis);
}

} // namespace

RigMeshBuilder& RigMeshBuilder::Slots(int count) {
    Triangles(count - 1);
    return *this;
}

RigMeshBuilder& RigMeshBuilder::Tube(int slot, Joint from, Joint to, float fromRadius, float toRadius) {
    const Vec3 axis = (to.Position - from.Position).Normalized();
    // Leans the side normals towards the thinner end: radii 1 and 0 over a length of 2 add half
    // the axis, equal radii nothing. The length is a divisor, so the joints must lie apart.
    const Vec3 taper = axis * ((fromRadius - toRadius) / Distance(from.Position, to.Position));
    const auto addLoop = [&](Joint end, float radius) {
        std::vector<Joint> loop;
        for (int side = 0; side < TubeSides; ++side) {
            const Vec3 spoke = Spoke(axis, side, TubeSides);
            loop.push_back({end.Position + spoke * radius, end.Bone});
            AddVertex(loop.back(), (spoke + taper).Normalized());
        }
        return loop;
    };
    const int first = int(_positions.size());
    const std::vector<Joint> start = addLoop(from, fromRadius), end = addLoop(to, toRadius);
    JoinLoops(slot, first, 2, TubeSides);
    // The caps need flat normals and so get vertices of their own. The start loop is reversed to
    // wind the other way.
    if (fromRadius > 0.f) AddFace(slot, {start.rbegin(), start.rend()}, -axis);
    if (toRadius > 0.f) AddFace(slot, end, axis);
    return *this;
}

RigMeshBuilder& RigMeshBuilder::Cube(int slot, Joint center, float halfSide) {
    const auto cube = Vircom::GraphicsUtility::CreateCube(Color::White, center.Position, 2.f * halfSide);
    // The indices go in before the vertices, while the vertex count is still the number of the
    // cube's first vertex.
    for (int index : cube->Indices()) Triangles(slot).push_back(int(_positions.size()) + index);
    for (int i = 0; i < cube->VertexCount(); ++i) AddVertex({cube->Vertices()[i], center.Bone}, cube->Normals()[i]);
    return *this;
}

RigMeshBuilder& RigMeshBuilder::Polygon(int slot, const std::vector<Joint>& corners) {
    // Only the first three corners set the normal, so they must not lie on one line.
    const Vec3 normal = Plane(corners[0].Position, corners[1].Position, corners[2].Position).Normal;
    AddFace(slot, corners, normal);
    AddFace(slot, {corners.rbegin(), corners.rend()}, -normal);
    return *this;
}

RigMeshBuilder& RigMeshBuilder::Ring(int slot, Vec3 axis, int segments) {
    const int first = int(_positions.size());
    // JoinLoops does not join the last row to the first, so an extra loop closes the ring: 4
    // segments give 5 loops, and the modulo puts the fifth exactly on the first.
    for (int segment = 0; segment <= segments; ++segment) {
        const Vec3 center = Spoke(axis, segment % segments, segments);
        for (int side = 0; side < RingSides; ++side) {
            const Vec3 outwards = Quat::AngleAxis(360.f * float(side) / RingSides, Cross(axis, center)) * center;
            AddVertex({center + outwards * RingThickness}, outwards);
        }
    }
    JoinLoops(slot, first, segments + 1, RingSides);
    return *this;
}

RigMeshBuilder& RigMeshBuilder::Disc(int slot, int segments) {
    std::vector<Joint> rim;
    for (int segment = 0; segment < segments; ++segment) rim.push_back({Spoke(Vec3::Forward, segment, segments)});
    return Polygon(slot, rim);
}

std::shared_ptr<Mesh> RigMeshBuilder::Build(std::vector<Mat4> bindPoses) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(_positions);
    mesh->SetNormals(_normals);
    for (size_t slot = 0; slot < _triangles.size(); ++slot) mesh->SetTriangles(_triangles[slot], int(slot));
    if (!bindPoses.empty()) mesh->BoneWeights = _weights;
    mesh->BindPoses = std::move(bindPoses);
    return mesh;
}

int RigMeshBuilder::AddVertex(Joint joint, Vec3 normal) {
    _positions.push_back(joint.Position);
    _normals.push_back(normal);
    _weights.push_back({{joint.Bone}});
    return int(_positions.size()) - 1;
}

void RigMeshBuilder::AddFace(int slot, const std::vector<Joint>& corners, Vec3 normal) {
    const int first = int(_positions.size());
    for (const Joint& corner : corners) {
        const int index = AddVertex(corner, normal);
        // A fan around the first corner: four corners from vertex 8 on give 8, 9, 10 and 8, 10,
        // 11.
        if (index >= first + 2) Triangles(slot).insert(Triangles(slot).end(), {first, index - 1, index});
    }
}

void RigMeshBuilder::JoinLoops(int slot, int first, int rows, int columns) {
    std::vector<int>& triangles = Triangles(slot);
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Columns wrap around, rows do not: with 12 columns from vertex 0, column 11 gives 11,
            // 0, 12 and 11, 12, 23.
            const int here = first + row * columns + column, beside = first + row * columns + (column + 1) % columns;
            triangles.insert(triangles.end(), {here, beside, beside + columns, here, beside + columns, here + columns});
        }
    }
}

// Skipped slots stay empty. Growing can move the lists, so do not keep the reference across a call
// for a higher slot.
std::vector<int>& RigMeshBuilder::Triangles(int slot) {
    if (size_t(slot) >= _triangles.size()) _triangles.resize(size_t(slot) + 1);
    return _triangles[size_t(slot)];
}

} // namespace Quorvex::Gripworks
