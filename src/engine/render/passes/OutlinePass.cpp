/*
 * Draws an outline by recording a short command buffer and playing it at once. The visible meshes
 * are drawn into a temporary mask as large as the view's target, and a full-screen pass then
 * blends the rim into the view, limited to the area around the meshes.
 */
#include "engine/render/passes/OutlinePass.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ScreenArea.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

constexpr int MaskPass = 0, RimPass = 1;
constexpr float ReferenceHeight = 720.f;
const PropertyId MaskId = "_OutlineMask";

std::vector<Renderer*> OutlinedMeshes(const Outline& outline, const Camera& camera) {
    std::vector<Renderer*> renderers = outline.GetComponentsInChildren<Renderer>();
    std::erase_if(renderers, [&, frustum = camera.ViewFrustum()](Renderer* renderer) {
        const bool isMesh = dynamic_cast<MeshRenderer*>(renderer) || dynamic_cast<SkinnedMeshRenderer*>(renderer);
        return !isMesh || !renderer->Enabled() || !Layers::Contains(camera.CullingMask, renderer->Object().Layer()) ||
               !frustum.Intersects(renderer->Bounds());
    });
    return renderers;
}

} // namespace

void OutlinePass::Draw(const Outline& outline, const RenderView& view, CommandPlayer& player) {
    const std::vector<Renderer*> renderers = OutlinedMeshes(outline, *view.Eye);
    if (renderers.empty()) return;
    // Scales with the viewport so that outlines look alike at any resolution: a width of 2 becomes
    // 3 pixels at a height of 1080.
    const float width = outline.OutlineWidth * view.Viewport.Height / ReferenceHeight;
    _material->SetColor("_Color", outline.OutlineColor);
    _material->SetFloat("_Width", width);

    CommandBuffer commands;
    commands.GetTemporaryTarget(MaskId, view.Target->Width(), view.Target->Height());
    commands.SetRenderTarget(MaskId);
    commands.ClearRenderTarget(ClearFlags::Color, Color::Clear);
    // Changing to the mask does not bring the camera's viewport along, and without it mask and
    // view would not line up.
    commands.SetViewport(view.Viewport);
    for (Renderer* renderer : renderers) commands.DrawRenderer(renderer, _material, -1, MaskPass);
    // Set after the mask is drawn, so it limits the rim alone.
    commands.SetScissor(ScreenArea(renderers, *view.Eye, width + 1.f));
    commands.Blit(MaskId, {}, _material, RimPass);
    commands.ReleaseTemporaryTarget(MaskId);
    // Outlines share one material, so the commands must run before the next outline changes its
    // colour and width.
    player.Play(commands, view);
}
