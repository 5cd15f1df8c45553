#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/render/Camera.h"

class CommandBuffer;

namespace Quorvex::Vircom {

class IMeshesCache;
class IRenderersCache;
class IVireCommandBuffer;

/// One command buffer of one camera at one camera event: where the editor's overlays draw.
class IVireCamera {
public:
    virtual ~IVireCamera() = default;

    /// Raised last in every recording. Listeners add their draw calls to `VireCommandBuffer`.
    ::Event<IVireCamera&> CommandBufferRefresh;

    virtual ::Camera* Camera() const = 0;
    /// The override, else the camera's own buffer; null when there is neither.
    virtual IVireCommandBuffer* VireCommandBuffer() const = 0;
    virtual std::shared_ptr<IVireCommandBuffer> VireCommandBufferOverride() const = 0;
    /// Null returns to the camera's own buffer. An override is never cleared by the camera.
    virtual void SetVireCommandBufferOverride(std::shared_ptr<IVireCommandBuffer> buffer) = 0;
    virtual CameraEvent Event() const = 0;
    /// The buffer at the new event is empty until the next recording.
    virtual void SetEvent(CameraEvent cameraEvent) = 0;
    /// Each cache is made when it is first asked for; null before the camera is created.
    virtual IRenderersCache* RenderersCache() = 0;
    virtual IMeshesCache* MeshesCache() = 0;
    /// Records anew: mesh batches, cached renderers, then whatever the listeners add.
    virtual void RefreshCommandBuffer() = 0;
    virtual void Destroy() = 0;
    virtual std::shared_ptr<::CommandBuffer> CommandBuffer() const = 0;
    virtual std::shared_ptr<::CommandBuffer> CommandBufferOverride() const = 0;
    virtual void SetCommandBufferOverride(std::shared_ptr<::CommandBuffer> buffer) = 0;
};

} // namespace Quorvex::Vircom
