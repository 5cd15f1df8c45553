#pragma once

#include "engine/scene/Component.h"

class Mesh;

/// Holds the mesh that the `MeshRenderer` beside it draws.
class MeshFilter : public Component {
    DECLARE_TYPE(MeshFilter, Component)

public:
    std::shared_ptr<Mesh> SharedMesh;

    /// This object's own mesh, for editing: the first call replaces the shared one by a copy.
    const std::shared_ptr<Mesh>& OwnMesh();
    /// Takes a mesh as its own, without a copy.
    void SetOwnMesh(std::shared_ptr<Mesh> mesh);

private:
    std::weak_ptr<Mesh> _own;
};
