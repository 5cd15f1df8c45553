/*
 * Builds a collision shape from a mesh and asks for a new one when the mesh or the convex setting
 * changes.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/bullet/Shape.h"
#include "engine/render/Mesh.h"

DEFINE_TYPE(MeshCollider) { FIELDS(_mesh, _convex); }

void MeshCollider::SetConvex(bool convex) {
    if (convex == _convex) return;
    _convex = convex;
    ShapeChanged();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    // There is no test for equality, so that setting the same mesh again picks up its edited
    // vertices.
    _mesh = std::move(mesh);
    ShapeChanged(MassUpdate::Keep);
}

std::unique_ptr<Shape> MeshCollider::BuildShape(Vec3 scale, bool onDynamicBody) const {
    if (!::IsAlive(_mesh)) return nullptr;
    return _convex || onDynamicBody ? Shape::Hull(*_mesh, scale) : Shape::Triangles(*_mesh, scale);
}
