#pragma once

#include "engine/render/Mesh.h"

namespace Quorvex::Gripworks {

/// Builds the meshes of the handle models. Each vertex follows one bone, and each shape goes into one material slot.
class RigMeshBuilder {
public:
    struct Joint {
        Vec3 Position;
        int Bone = 0;
    };

    /// Gives the mesh at least that many submeshes, since spare materials would draw its last one again.
    RigMeshBuilder& Slots(int count);
    /// A cone where a radius is 0. Both ends are closed.
    RigMeshBuilder& Tube(int slot, Joint from, Joint to, float fromRadius, float toRadius);
    RigMeshBuilder& Cube(int slot, Joint center, float halfSide);
    /// Convex and flat, with a face on both sides.
    RigMeshBuilder& Polygon(int slot, const std::vector<Joint>& corners);
    /// Of radius 1, around the axis.
    RigMeshBuilder& Ring(int slot, Vec3 axis, int segments);
    /// Of radius 1, in the XY plane.
    RigMeshBuilder& Disc(int slot, int segments);

    /// Without bind poses the mesh is not skinned.
    std::shared_ptr<Mesh> Build(std::vector<Mat4> bindPoses = {}) const;

private:
    int AddVertex(Joint joint, Vec3 normal);
    void AddFace(int slot, const std::vector<Joint>& corners, Vec3 normal);
    /// Joins `rows` closed loops of `columns` vertices, the first of which is `first`.
    void JoinLoops(int slot, int first, int rows, int columns);
    std::vector<int>& Triangles(int slot);

    std::vector<Vec3> _positions, _normals;
    std::vector<BoneWeight> _weights;
    std::vector<std::vector<int>> _triangles;
};

} // namespace Quorvex::Gripworks
