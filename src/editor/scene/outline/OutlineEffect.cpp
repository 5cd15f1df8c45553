/*
 * Records the command buffer that draws the rim, and records it anew when the outlined sets, the
 * camera's view or the rim's area change. Plain renderers and custom items are kept apart but
 * drawn into one shapes texture; edges are taken from it, blurred along x and then y, and laid
 * over the picture. FollowView runs before the camera renders and is what sets the area that
 * RecordRim uses, so a recording made in between has the last known area until FollowView compares
 * again.
 */
#include "editor/scene/outline/OutlineEffect.h"

#include <ranges>

#include "engine/core/TypeBuilder.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenArea.h"

namespace Quorvex::Gripworks {
namespace {

// The values are the pass indices given to the material, 0 to 4, so their order has to match the
// shader's passes.
enum OutlinePass { VisibleShapePass, ShapePass, BlurPass, EdgePass, CompositePass };

constexpr const char *ShapesTarget = "_DepthRT", *EdgesTarget = "_idRT", *ScratchTarget = "_TemporaryRT",
                     *BlurredTarget = "_BlurredRT";
constexpr float IdStep = 0.25f;
constexpr float FarthestBlurSample = 2.5f; ///< In the shader's steps.

std::optional<Rect> Widened(std::optional<Rect> area, float margin) {
    if (!area) return area;
    return Rect::FromMinMax(area->Min() - Vec2::One * margin, area->Max() + Vec2::One * margin);
}

} // namespace

DEFINE_TYPE(OutlineEffect) { FIELDS(OutlineColor, BufferDrawEvent, Downsample, BlurSize, UseDepth); }

void OutlineEffect::OnCreate() {
    m_commandBuffer = std::make_shared<CommandBuffer>();
    m_commandBuffer->Name = "SelectionOutline";
    m_outlineMaterial = Material::Create("Hidden/Gripworks/SelectionOutline");
    m_camera = GetComponent<Camera>();
    // Without a camera the buffer is never attached, and RecreateCommandBuffer returns before it
    // records.
    if (!m_camera) return;
    m_camera->AddCommandBuffer(BufferDrawEvent, m_commandBuffer);
    m_camera->BeforeRender.Subscribe(this, &OutlineEffect::FollowView);
}

void OutlineEffect::OnDestroy() {
    if (m_camera) m_camera->RemoveCommandBuffer(BufferDrawEvent, m_commandBuffer);
}

void OutlineEffect::FollowView() {
    const Rect view = m_camera->PixelRect();
    const std::optional<Rect> area = RimArea();
    // Bounds that move or grow change the area, and the recorded scissor would then cut the rim at
    // the old place. While RimArea gives nothing, only a change of the view leads to a new
    // recording here.
    const bool changed = view != m_prevRect || area != m_rimArea;
    m_prevRect = view;
    m_rimArea = area;
    if (changed) RecreateCommandBuffer();
}

// The rim costs four passes over its pixels, so they are kept to where it can be. That needs targets that match the
// picture pixel for pixel, and shapes that stay within their renderers' bounds.
std::optional<Rect> OutlineEffect::RimArea() const {
    if (Downsample > 0 || m_camera->PixelRect().Min() != Vec2::Zero || !m_customObjectRenderers.empty())
        return std::nullopt;
    std::vector<Renderer*> renderers(m_objectRenderers.begin(), m_objectRenderers.end());
    // Dead renderers can still be in the set, as DropTheDead runs only while recording.
    std::erase(renderers, nullptr);
    return renderers.empty() ? std::nullopt : std::optional(ScreenArea(renderers, *m_camera, BlurReach()));
}

// The farthest sample rounded up, plus one pixel: a BlurSize of 0.9 gives 0.9 * 2.5 = 2.25, so 3 +
// 1 = 4. A negative size reaches as far as a positive one.
float OutlineEffect::BlurReach() const { return std::ceil(std::abs(BlurSize) * FarthestBlurSample) + 1.f; }

void OutlineEffect::AddRenderers(const std::vector<Renderer*>& renderers) {
    for (Renderer* renderer : renderers) m_objectRenderers.Add(renderer);
    RecreateCommandBuffer();
}

void OutlineEffect::RemoveRenderers(const std::vector<Renderer*>& renderers) {
    for (Renderer* renderer : renderers) m_objectRenderers.Remove(renderer);
    RecreateCommandBuffer();
}

void OutlineEffect::AddRenderers(const std::vector<ICustomOutlinePrepass*>& items) {
    for (ICustomOutlinePrepass* item : items) m_customObjectRenderers.Add(item);
    RecreateCommandBuffer();
}

void OutlineEffect::RemoveRenderers(const std::vector<ICustomOutlinePrepass*>& items) {
    for (ICustomOutlinePrepass* item : items) m_customObjectRenderers.Remove(item);
    RecreateCommandBuffer();
}

void OutlineEffect::ClearOutlineData() {
    m_objectRenderers.Clear();
    RecreateCommandBuffer();
}

void OutlineEffect::DropTheDead() {
    // A copy is walked because Remove changes the set.
    for (const Ref<Renderer>& renderer : std::vector(m_objectRenderers.Items()))
        if (!renderer) m_objectRenderers.Remove(renderer);
    for (const Ref<ICustomOutlinePrepass>& item : std::vector(m_customObjectRenderers.Items()))
        if (!item || !item->GetRenderer()) m_customObjectRenderers.Remove(item);
}

void OutlineEffect::RecreateCommandBuffer() {
    if (!m_camera || !m_commandBuffer) return;
    m_commandBuffer->Clear();
    // Must come before the test for empty sets and before RecordShapes, which dereferences the
    // entries. The buffer is cleared even earlier, so that emptying the sets also takes the old
    // rim away.
    DropTheDead();
    if (m_objectRenderers.empty() && m_customObjectRenderers.empty()) return;

    const int width = m_camera->PixelWidth(), height = m_camera->PixelHeight();
    m_commandBuffer->GetTemporaryTarget(ShapesTarget, width, height);
    m_commandBuffer->SetRenderTarget(PropertyId(ShapesTarget), UseDepth);
    m_commandBuffer->ClearRenderTarget(false, true, Color::Clear);
    RecordShapes();
    RecordRim(width, height);
    for (const char* target : {BlurredTarget, ScratchTarget, ShapesTarget, EdgesTarget})
        m_commandBuffer->ReleaseTemporaryTarget(target);
}

void OutlineEffect::RecordShapes() {
    float id = 0.f;
    const auto record = [&](Renderer& renderer, const std::shared_ptr<Material>& material,
                            std::initializer_list<int> passes) {
        // A renderer left out here returns before the id is raised, so it uses none up.
        if (!renderer.Enabled() || !Layers::Contains(m_camera->CullingMask, renderer.Object().Layer())) return;
        // The ids run 0.25, 0.5, 0.75 and so on through both sets, and all slots of a renderer
        // share one.
        m_commandBuffer->SetGlobalFloat("_ObjectId", id += IdStep);
        for (int slot = 0; slot < int(renderer.SharedMaterials.size()); ++slot)
            for (int pass : passes) m_commandBuffer->DrawRenderer(&renderer, material, slot, pass);
    };
    for (const Ref<Renderer>& renderer : m_objectRenderers.Items() | std::views::reverse)
        record(*renderer, m_outlineMaterial, {ShapePass, VisibleShapePass});
    for (const Ref<ICustomOutlinePrepass>& item : m_customObjectRenderers.Items() | std::views::reverse)
        record(*item->GetRenderer(), item->GetOutlinePrepassMaterial(), {-1});
}

void OutlineEffect::RecordRim(int width, int height) {
    CommandBuffer& buffer = *m_commandBuffer;
    const PropertyId edges = EdgesTarget, scratch = ScratchTarget, blurred = BlurredTarget;
    buffer.GetTemporaryTarget(edges, width, height);
    // The blur of a pixel at the area's border reads up to BlurReach beyond it, and these targets
    // aren't cleared. Edges and blur therefore cover a wider area than the composite, which would
    // otherwise pick up leftovers.
    buffer.SetScissor(Widened(m_rimArea, BlurReach()));
    buffer.Blit(PropertyId(ShapesTarget), edges, m_outlineMaterial, EdgePass);

    // Kept in range for the shift: a Downsample of 2 turns 1920 pixels into 480, and a negative
    // one counts as 0.
    const int halvings = Math::Clamp(Downsample, 0, 8);
    for (PropertyId target : {scratch, blurred})
        buffer.GetTemporaryTarget(target, width >> halvings, height >> halvings);
    buffer.SetGlobalVector("_BlurDirection", {BlurSize, 0.f, 0.f, 0.f});
    buffer.Blit(edges, scratch, m_outlineMaterial, BlurPass);
    buffer.SetGlobalVector("_BlurDirection", {0.f, BlurSize, 0.f, 0.f});
    buffer.Blit(scratch, blurred, m_outlineMaterial, BlurPass);

    buffer.SetGlobalColor("_OutlineColor", OutlineColor);
    buffer.SetScissor(m_rimArea);
    buffer.Blit(blurred, {}, m_outlineMaterial, CompositePass);
    buffer.SetScissor(std::nullopt);
}

} // namespace Quorvex::Gripworks
