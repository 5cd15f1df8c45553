/*
 * Runs the UI's share of a frame: input goes to the current module, canvases and layouts are
 * brought up to date, and the overlay canvases are drawn as one batch. `UpdateCanvases` runs after
 * the late frame and again before the overlays are drawn. Canvases are fitted before layouts are
 * arranged, since layouts may depend on the canvas size.
 */
#include "engine/ui/UiWorld.h"

#include <algorithm>

#include "engine/core/HookGuard.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/LayoutGroup.h"

namespace {

// A group that fits its children changes what the group above it sees, so each level of nesting may take a pass.
constexpr int MaxLayoutPasses = 8;

} // namespace

UiWorld::UiWorld() { Graphics::Overlay().Subscribe(this, &UiWorld::DrawOverlays); }

void UiWorld::UpdateCanvases() {
    for (Canvas* canvas : Canvases) Guarded(canvas, "FitToScreen", [&] { canvas->FitToScreen(); });
    for (int pass = 0; pass < MaxLayoutPasses; ++pass) {
        bool changed = false;
        for (LayoutGroup* layout : Layouts) Guarded(layout, "Arrange", [&] { changed |= layout->ArrangeIfChanged(); });
        // The first pass that changes nothing ends the loop, so a settled UI costs one pass. What
        // is still unsettled after the eighth waits for the next call.
        if (!changed) break;
    }
}

void UiWorld::ProcessUiEvents() {
    const EventSystem* system = EventSystem::Current();
    InputModule* module = system ? system->CurrentInputModule() : nullptr;
    if (!module) return;
    Guarded(module, "UpdateModule", [&] { module->UpdateModule(); });
    Guarded(module, "Process", [&] { module->Process(); });
}

void UiWorld::DrawOverlays(CommandBuffer& buffer) {
    // Picks up what has changed since the late frame.
    UpdateCanvases();
    std::vector<Canvas*> overlays;
    for (Canvas* canvas : Canvases)
        if (canvas->IsRootCanvas() && canvas->RenderMode() == CanvasMode::ScreenOverlay) overlays.push_back(canvas);
    // Stable, so canvases of equal order keep their order in `Canvases`.
    std::ranges::stable_sort(overlays, {}, &Canvas::SortingOrder);

    _batch.Begin(DepthMode::OnTop);
    // Applied after the canvas's own transform, it sets z to zero, so depth within a canvas does
    // not reach the overlay mesh.
    const Mat4 flatten = Mat4::Scale({1.f, 1.f, 0.f});
    for (const Canvas* canvas : overlays) _batch.AddCanvas(*canvas, flatten * canvas->GetTransform().LocalToWorld());
    const std::shared_ptr<Mesh>& mesh = _batch.Finish();
    int subMesh = 0;
    // Each run is one sub-mesh, so the index has to advance in step with the runs.
    for (const QuadBatch::Run& run : _batch.Runs())
        buffer.DrawMesh(mesh, Mat4::Identity, run.Material, subMesh++, -1, &run.Properties);
}
