#pragma once

#include "editor/rendering/IVireCamera.h"

namespace Quorvex::Vircom {

/// Hands out editor cameras, and caches that are drawn on every registered camera.
class IVireGraphics {
public:
    virtual ~IVireGraphics() = default;

    virtual void RegisterCamera(Camera& camera) = 0;
    /// Removes whatever the service made on that camera.
    virtual void UnregisterCamera(Camera& camera) = 0;
    /// The same editor camera for the same camera and event; null for a camera that is not registered.
    virtual IVireCamera* GetOrCreateCamera(Camera& camera, CameraEvent cameraEvent, bool meshesCache = true,
                                           bool renderersCache = true) = 0;
    /// The caller owns it, and ends it with `IVireCamera::Destroy`.
    virtual IVireCamera* CreateCamera(Camera& camera, CameraEvent cameraEvent, bool meshesCache = false,
                                      bool renderersCache = false) = 0;
    virtual IMeshesCache* CreateSharedMeshesCache(CameraEvent cameraEvent) = 0;
    virtual IRenderersCache* CreateSharedRenderersCache(CameraEvent cameraEvent) = 0;
    /// Caches that the service did not make are ignored.
    virtual void DestroySharedMeshesCache(IMeshesCache* cache) = 0;
    virtual void DestroySharedRenderersCache(IRenderersCache* cache) = 0;
};

} // namespace Quorvex::Vircom
