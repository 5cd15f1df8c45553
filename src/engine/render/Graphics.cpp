/*
 * Opens the render world's shared state to the rest of the program: its events, global properties,
 * switches and statistics. Drawing calls are handed on to it, while the ray queries walk its
 * renderers here, one by one.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

Event<CommandBuffer&>& Graphics::Overlay() { return RenderWorld::Get().Overlay; }

Event<>& Graphics::BeforeFrame() { return RenderWorld::Get().BeforeFrame; }

Event<Camera&>& Graphics::BeforeCamera() { return RenderWorld::Get().BeforeCamera; }

std::shared_ptr<Texture2D> Graphics::CaptureScreen() {
    std::shared_ptr<Texture2D> picture = RenderWorld::Get().DrawFrame().ReadPixels();
    // A window is opaque, whatever alpha was drawn into it.
    for (Color32& pixel : picture->EditPixels()) pixel.a = 255;
    return picture;
}

void Graphics::Execute(const CommandBuffer& buffer, const std::shared_ptr<RenderTexture>& target) {
    RenderWorld::Get().Execute(buffer, target);
}

void Graphics::Blit(std::shared_ptr<Texture> source, const std::shared_ptr<RenderTexture>& target) {
    // Without a source the target keeps its content.
    if (!source) return;
    CommandBuffer commands;
    commands.Blit(std::move(source), target);
    // The target is passed here as well, because it sets the pixel space in which the buffer runs.
    Execute(commands, target);
}

// Only leaves a request, which is why no graphics context is needed yet.
void Graphics::WarmUpShaders() { RenderWorld::Get().ShaderWarmUpWanted = true; }

PropertyBlock& Graphics::Globals() { return RenderWorld::Get().Globals; }

bool Graphics::InvertCulling() { return RenderWorld::Get().InvertCulling; }

void Graphics::SetInvertCulling(bool invert) { RenderWorld::Get().InvertCulling = invert; }

FrameStatistics Graphics::Statistics() { return RenderWorld::Get().LastFrame; }

namespace {

// Asked before `Raycast`, so that renderers that are switched off or on other layers cost no test
// of their faces.
bool MayMeet(const Renderer& renderer, LayerMask mask) {
    return !renderer.ForceRenderingOff && Layers::Contains(mask, renderer.Object().Layer());
}

} // namespace

std::vector<RendererHit> Graphics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RendererHit> hits;
    for (Renderer* renderer : RenderWorld::Get().Renderers())
        if (const auto distance = MayMeet(*renderer, mask) ? renderer->Raycast(ray, maxDistance) : std::nullopt)
            hits.push_back({renderer, ray.PointAt(*distance), *distance});
    // Hits at equal distances stay in the order of the renderers.
    std::ranges::stable_sort(hits, {}, &RendererHit::Distance);
    return hits;
}

std::optional<RendererHit> Graphics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    std::optional<RendererHit> nearest;
    for (Renderer* renderer : RenderWorld::Get().Renderers()) {
        const auto distance = MayMeet(*renderer, mask) ? renderer->Raycast(ray, maxDistance) : std::nullopt;
        // On a tie the earlier renderer stays, which matches the first hit of `RaycastAll`.
        if (!distance || (nearest && *distance >= nearest->Distance)) continue;
        nearest = {renderer, ray.PointAt(*distance), *distance};
        // Shortens the ray for the rest: after a hit at 12 metres, faces at 20 are out of reach.
        maxDistance = *distance;
    }
    return nearest;
}
