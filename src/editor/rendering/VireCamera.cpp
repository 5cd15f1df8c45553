/*
 * Records the contents of a meshes cache and a renderers cache into a command buffer that runs at
 * one event of the camera. The buffer is either its own, created here and attached to the camera,
 * or an override supplied from outside, which replaces it. When a cache raises its refresh event,
 * `RefreshCommandBuffer` records everything again and then raises `CommandBufferRefresh`. Caches
 * are created on demand once the component is initialized, or set by others, and a flag for each
 * records whether it was made here.
 */
#include "editor/rendering/VireCamera.h"

#include "editor/core/reflection/EngineHelpers.h"
#include "editor/rendering/MeshesCache.h"
#include "editor/rendering/RenderPipelineInfo.h"
#include "editor/rendering/RenderersCache.h"
#include "editor/rendering/VireCommandBuffer.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace Quorvex::Vircom {
namespace {

constexpr int AllPasses = -1;

// False for the full pipeline, and for the lean one when the render graph is on. No own buffer is
// made then, so drawing needs an override.
bool PipelineTakesCommandBuffers() {
    const RPType type = RenderPipelineInfo::Type();
    return type != RPType::ScriptableFull && !(type == RPType::ScriptableLean && RenderPipelineInfo::UseRenderGraph);
}

// Gives null for a null buffer and for any other implementation of the interface, which has no
// engine buffer to hand out.
std::shared_ptr<CommandBuffer> Unwrap(const IVireCommandBuffer* buffer) {
    const auto* wrapper = dynamic_cast<const VireCommandBuffer*>(buffer);
    return wrapper ? wrapper->WrappedCommandBuffer() : nullptr;
}

} // namespace

DEFINE_TYPE(VireCamera) { FIELDS(m_cameraEvent); }

void VireCamera::OnCreate() {
    // Has to come first, because `RefreshCommandBuffer` does nothing before initialization.
    m_initialized = true;
    m_camera = GetComponent<::Camera>();
    if (!m_vireCommandBufferOverride) CreateCommandBuffer();
    RefreshCommandBuffer();
    // Covers caches that were set before creation. Those created on demand later subscribe by
    // themselves.
    ListenToCaches();
    Created.Raise(*this);
}

void VireCamera::OnDestroy() {
    m_initialized = false;
    // Caches set from outside may outlive this component, so they must not keep a subscription to
    // it.
    if (m_renderersCache) m_renderersCache->Refreshed.Unsubscribe(this);
    if (m_meshesCache) m_meshesCache->Refreshing.Unsubscribe(this);
    DestroyOwnRenderersCache();
    DestroyOwnMeshesCache();
    RemoveCommandBuffer();
    Destroyed.Raise(*this);
}

void VireCamera::Destroy() {
    DestroyOwnRenderersCache();
    DestroyOwnMeshesCache();
    ::Destroy(this);
}

IVireCommandBuffer* VireCamera::VireCommandBuffer() const {
    return m_vireCommandBufferOverride ? m_vireCommandBufferOverride.get() : m_vireCommandBuffer.get();
}

std::shared_ptr<CommandBuffer> VireCamera::CommandBuffer() const { return Unwrap(VireCommandBuffer()); }

std::shared_ptr<CommandBuffer> VireCamera::CommandBufferOverride() const {
    return Unwrap(m_vireCommandBufferOverride.get());
}

// The wrapper is not null even around a null buffer, so an override is ended through
// `SetVireCommandBufferOverride` with null.
void VireCamera::SetCommandBufferOverride(std::shared_ptr<::CommandBuffer> buffer) {
    SetVireCommandBufferOverride(std::make_shared<Vircom::VireCommandBuffer>(std::move(buffer)));
}

void VireCamera::SetVireCommandBufferOverride(std::shared_ptr<IVireCommandBuffer> buffer) {
    m_vireCommandBufferOverride = std::move(buffer);
    // Own buffer and override exclude each other. A buffer created here starts empty and is filled
    // by the next `RefreshCommandBuffer`.
    if (m_vireCommandBufferOverride) RemoveCommandBuffer();
    else CreateCommandBuffer();
}

void VireCamera::SetEvent(CameraEvent cameraEvent) {
    // The buffer has to be detached under the event it was attached with, so this comes before the
    // event changes. Before creation there is no camera, and only the event is stored.
    RemoveCommandBuffer();
    m_cameraEvent = cameraEvent;
    if (!m_vireCommandBufferOverride) CreateCommandBuffer();
}

void VireCamera::CreateCommandBuffer() {
    // An existing buffer is kept, so repeated calls do not attach a second one.
    if (m_vireCommandBuffer || !m_camera || !PipelineTakesCommandBuffers()) return;
    m_vireCommandBuffer = std::make_shared<Vircom::VireCommandBuffer>();
    m_vireCommandBuffer->SetName("VireCameraCommandBuffer");
    CameraExt::AddCmdBuffer(*m_camera, m_cameraEvent, m_vireCommandBuffer->WrappedCommandBuffer());
}

void VireCamera::RemoveCommandBuffer() {
    if (!m_vireCommandBuffer || !m_camera || !PipelineTakesCommandBuffers()) return;
    // Detached before it is disposed, so that the camera is not left holding a dead buffer.
    CameraExt::RemoveCmdBuffer(*m_camera, m_cameraEvent, m_vireCommandBuffer->WrappedCommandBuffer());
    m_vireCommandBuffer->Dispose();
    m_vireCommandBuffer = nullptr;
}

IRenderersCache* VireCamera::RenderersCache() {
    // Before initialization the caller gets whatever was set, possibly null, and nothing is
    // created.
    if (IsInitialized() && !m_renderersCache) CreateRenderersCache();
    return m_renderersCache;
}

IMeshesCache* VireCamera::MeshesCache() {
    if (IsInitialized() && !m_meshesCache) CreateMeshesCache();
    return m_meshesCache;
}

void VireCamera::SetRenderersCache(IRenderersCache* cache) {
    DestroyOwnRenderersCache();
    m_renderersCache = cache;
}

void VireCamera::SetMeshesCache(IMeshesCache* cache) {
    DestroyOwnMeshesCache();
    m_meshesCache = cache;
}

void VireCamera::CreateRenderersCache() {
    SetRenderersCache(&Object().AddComponent<Vircom::RenderersCache>());
    // Raised only after the setter has run, which would otherwise take the cache being replaced
    // for its own and destroy it.
    m_destroyRenderersCache = true;
    if (IsInitialized()) m_renderersCache->Refreshed.Subscribe(this, &VireCamera::RefreshCommandBuffer);
}

void VireCamera::CreateMeshesCache() {
    SetMeshesCache(&Object().AddComponent<Vircom::MeshesCache>());
    m_destroyMeshesCache = true;
    if (IsInitialized()) m_meshesCache->Refreshing.Subscribe(this, &VireCamera::RefreshCommandBuffer);
}

void VireCamera::ListenToCaches() {
    if (m_renderersCache) m_renderersCache->Refreshed.Subscribe(this, &VireCamera::RefreshCommandBuffer);
    if (m_meshesCache) m_meshesCache->Refreshing.Subscribe(this, &VireCamera::RefreshCommandBuffer);
}

void VireCamera::DestroyOwnRenderersCache() {
    if (!m_destroyRenderersCache || !m_renderersCache) return;
    m_renderersCache->Refreshed.Unsubscribe(this);
    m_renderersCache->Destroy();
}

void VireCamera::DestroyOwnMeshesCache() {
    if (!m_destroyMeshesCache || !m_meshesCache) return;
    m_meshesCache->Refreshing.Unsubscribe(this);
    m_meshesCache->Destroy();
}

void VireCamera::RefreshCommandBuffer() {
    IVireCommandBuffer* buffer = VireCommandBuffer();
    if (!IsInitialized() || !buffer) return;
    if (!m_vireCommandBufferOverride) {
        // Only the own buffer is emptied. An override may hold commands of others, so new ones are
        // appended and its supplier decides when to clear it.
        buffer->Clear();
        // For these two events the target is cleared ahead of all draws, so that none of them is
        // wiped.
        if (m_cameraEvent == CameraEvent::AfterImageEffects || m_cameraEvent == CameraEvent::AfterOpaqueAndSky)
            buffer->ClearRenderTarget(true, false, Color::Black);
    }
    if (m_meshesCache) DrawBatches(*buffer);
    if (m_renderersCache) DrawRenderers(*buffer);
    // Raised last, so that listeners can add commands after those of the caches.
    CommandBufferRefresh.Raise(*this);
}

void VireCamera::DrawBatches(IVireCommandBuffer& buffer) const {
    for (const auto& batch : m_meshesCache->Batches()) {
        // Mesh or material may have been destroyed since the batch was built.
        if (!::IsAlive(batch->Material) || !::IsAlive(batch->Mesh)) continue;
        const int submeshes = batch->Mesh->SubMeshCount();
        // With instancing one call per submesh takes all matrices; otherwise each matrix and
        // submesh needs its own. For 100 matrices and 2 submeshes that is 2 calls against 200.
        if (batch->Material->EnableInstancing) {
            for (int submesh = 0; submesh < submeshes; ++submesh)
                buffer.DrawMeshInstanced(batch->Mesh, submesh, batch->Material, AllPasses, batch->Matrices());
            continue;
        }
        for (const Mat4& matrix : batch->Matrices())
            for (int submesh = 0; submesh < submeshes; ++submesh)
                buffer.DrawMesh(batch->Mesh, matrix, batch->Material, submesh, AllPasses);
    }
}

void VireCamera::DrawRenderers(IVireCommandBuffer& buffer) const {
    const std::shared_ptr<Material>& materialOverride = m_renderersCache->MaterialOverride();
    for (Renderer* renderer : m_renderersCache->Renderers()) {
        if (!renderer) continue;
        // The slots set the number of draws even under an override: three materials give three
        // draws, and a renderer without materials is not drawn.
        for (size_t slot = 0; slot < renderer->SharedMaterials.size(); ++slot) {
            // An override that has been destroyed counts as none, and each slot falls back to its
            // own material.
            const auto& material = ::IsAlive(materialOverride) ? materialOverride : renderer->SharedMaterials[slot];
            if (::IsAlive(material)) buffer.DrawRenderer(renderer, material, int(slot), AllPasses);
        }
    }
}

} // namespace Quorvex::Vircom
