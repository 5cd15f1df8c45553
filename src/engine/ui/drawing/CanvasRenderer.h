#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/drawing/QuadBatch.h"

/// Shows the camera or world canvas beside it to the cameras. The canvas adds it by itself.
class CanvasRenderer : public Renderer {
    DECLARE_TYPE(CanvasRenderer, Renderer)

public:
    CanvasRenderer();

    const Mesh* MeshFor(const Camera& camera) override;
    ::Bounds LocalBounds() const override;

private:
    QuadBatch _batch;
};
