#pragma once

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

/// Draws the mesh of the `MeshFilter` on its object.
class MeshRenderer : public Renderer {
    DECLARE_TYPE(MeshRenderer, Renderer)

public:
    /// Gives an object a filter and a renderer.
    static MeshRenderer& AddTo(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    const Mesh* MeshFor(const Camera&) override { return FilterMesh(); }
    ::Bounds LocalBounds() const override;

protected:
    const Mesh* Faces() const override { return FilterMesh(); }

private:
    const Mesh* FilterMesh() const;

    mutable Ref<MeshFilter> _filter;
};
