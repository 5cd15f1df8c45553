#pragma once

#include "engine/physics/Collider.h"

class Mesh;

/// A mesh's triangles, or their convex hull. On a dynamic body it is always the hull. Rays hit front faces only.
class MeshCollider : public Collider {
    DECLARE_TYPE(MeshCollider, Collider)

public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    /// Set it again after changing the mesh. The shape is rebuilt once, at the next step or query.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    void SetConvex(bool convex);

private:
    std::unique_ptr<Shape> BuildShape(Vec3 scale, bool onDynamicBody) const override;

    std::shared_ptr<Mesh> _mesh;
    bool _convex = false;
};
