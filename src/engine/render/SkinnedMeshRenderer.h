#pragma once

#include "engine/render/Renderer.h"

/// Draws a mesh bent by bones. Without bones or weights it draws the mesh as it is.
class SkinnedMeshRenderer : public Renderer {
    DECLARE_TYPE(SkinnedMeshRenderer, Renderer)

public:
    std::shared_ptr<Mesh> SharedMesh;
    std::vector<Ref<Transform>> Bones; ///< In the order of the mesh's bind poses.
    Ref<Transform> RootBone;
    bool ForceMatrixRecalculationPerRender = false; ///< Only recorded: the bones are read at every draw.

    /// Writes the present shape, in this object's space, into `result`.
    void BakeMesh(Mesh& result) const;

    const Mesh* MeshFor(const Camera&) override { return Posed(); }
    ::Bounds LocalBounds() const override;

protected:
    const Mesh* Faces() const override { return Posed(); }

private:
    const Mesh* Posed() const;

    mutable std::shared_ptr<Mesh> _posed;
    mutable uint64_t _posedStamp = 0;
};
