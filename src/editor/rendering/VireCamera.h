/*
 * Pairs a scene camera with a command buffer, a camera event and up to two caches, one of meshes
 * and one of renderers. VireGraphics adds the component and sets its event and caches inside one
 * InactiveScope, so the order is set-up first, use afterwards. The event and the override buffers
 * have setters of their own and can be replaced later.
 */
#pragma once

#include "editor/rendering/IVireCamera.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

class VireCommandBuffer;

/// Turns the camera on its object into an editor camera. One camera may carry several.
class VireCamera : public Component, public IVireCamera {
    DECLARE_TYPE(VireCamera, Component)

public:
    // Shared by all instances; the argument tells a subscriber which camera is meant. The leading
    // colons are needed because Event also names a method of this class.
    static inline ::Event<IVireCamera&> Created;
    static inline ::Event<IVireCamera&> Destroyed;

    ::Camera* Camera() const override { return m_camera; }
    IVireCommandBuffer* VireCommandBuffer() const override;
    std::shared_ptr<IVireCommandBuffer> VireCommandBufferOverride() const override {
        return m_vireCommandBufferOverride;
    }
    void SetVireCommandBufferOverride(std::shared_ptr<IVireCommandBuffer> buffer) override;
    CameraEvent Event() const override { return m_cameraEvent; }
    void SetEvent(CameraEvent cameraEvent) override;
    IRenderersCache* RenderersCache() override;
    IMeshesCache* MeshesCache() override;
    void RefreshCommandBuffer() override;
    void Destroy() override;
    std::shared_ptr<::CommandBuffer> CommandBuffer() const override;
    std::shared_ptr<::CommandBuffer> CommandBufferOverride() const override;
    void SetCommandBufferOverride(std::shared_ptr<::CommandBuffer> buffer) override;

    /// Hand a shared cache in before the camera is created: only then does the camera listen to it.
    void SetRenderersCache(IRenderersCache* cache);
    void SetMeshesCache(IMeshesCache* cache);
    void CreateRenderersCache();
    void CreateMeshesCache();

    void OnCreate() override;
    void OnDestroy() override;

private:
    // Checks the reference as well as the flag, since the engine camera can go away after the
    // set-up.
    bool IsInitialized() const { return m_initialized && m_camera; }
    void CreateCommandBuffer();
    void RemoveCommandBuffer();
    void ListenToCaches();
    void DestroyOwnRenderersCache();
    void DestroyOwnMeshesCache();
    void DrawBatches(IVireCommandBuffer& buffer) const;
    void DrawRenderers(IVireCommandBuffer& buffer) const;

    Ref<::Camera> m_camera;
    // Qualified, because inside the class the plain name means the method VireCommandBuffer, not
    // the type.
    std::shared_ptr<Vircom::VireCommandBuffer> m_vireCommandBuffer;
    std::shared_ptr<IVireCommandBuffer> m_vireCommandBufferOverride;
    CameraEvent m_cameraEvent = CameraEvent::BeforeImageEffects;
    Ref<IRenderersCache> m_renderersCache;
    // Keeps ownership apart: a cache shared by VireGraphics serves several cameras and is
    // destroyed by that service.
    bool m_destroyRenderersCache = false;
    Ref<IMeshesCache> m_meshesCache;
    bool m_destroyMeshesCache = false;
    bool m_initialized = false;
};

} // namespace Quorvex::Vircom
