/*
 * Turns the root canvas on the same object into a mesh for the camera that asks. The batch is
 * rebuilt on each accepted call, and its runs become the renderer's materials and property blocks.
 * The bounds come from the canvas's rectangle alone.
 */
#include "engine/ui/drawing/CanvasRenderer.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"

DEFINE_TYPE(CanvasRenderer) {}

CanvasRenderer::CanvasRenderer() { CastShadows = ReceiveShadows = false; }

const Mesh* CanvasRenderer::MeshFor(const Camera& camera) {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->Enabled() || !canvas->IsRootCanvas()) return nullptr;
    const bool inWorld = canvas->RenderMode() == CanvasMode::World;
    // A world canvas is open to any camera, the other modes only to the canvas's own event camera.
    if (!inWorld && canvas->EventCamera() != &camera) return nullptr;

    _batch.Begin(inWorld ? DepthMode::Tested : DepthMode::OnTop);
    _batch.AddCanvas(*canvas, Mat4::Identity);
    const Mesh* mesh = _batch.Finish().get();
    SortingOrder = canvas->SortingOrder;
    SharedMaterials.clear();
    for (const QuadBatch::Run& run : _batch.Runs()) {
        // The list's size before the push is the index of the new material, so each property block
        // lands on its own run.
        SetPropertyBlock(run.Properties, int(SharedMaterials.size()));
        SharedMaterials.push_back(run.Material);
    }
    return mesh;
}

Bounds CanvasRenderer::LocalBounds() const {
    const Rect rect = RectTransform::Of(*this).LocalRect();
    return ::Bounds::FromMinMax(Vec3(rect.Min()), Vec3(rect.Max()));
}
