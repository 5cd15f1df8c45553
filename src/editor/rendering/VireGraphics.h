/*
 * Declares the service that ties scene cameras, their VireCamera components and shared caches
 * together. Three maps hold its state: one for cameras by event, two for shared caches with the
 * cameras that draw them. A scene camera has to be registered before GetOrCreateCamera will serve
 * it, while CreateCamera works without.
 */
#pragma once

#include <map>

#include "editor/rendering/IVireGraphics.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

class VireCamera;

/// The graphics service. It sits on the editor's object, and is the fallback `IVireGraphics` while it lives.
class VireGraphics : public Component, public IVireGraphics {
    DECLARE_TYPE(VireGraphics, Component)

public:
    void RegisterCamera(Camera& camera) override;
    void UnregisterCamera(Camera& camera) override;
    IVireCamera* GetOrCreateCamera(Camera& camera, CameraEvent cameraEvent, bool meshesCache = true,
                                   bool renderersCache = true) override;
    IVireCamera* CreateCamera(Camera& camera, CameraEvent cameraEvent, bool meshesCache = false,
                              bool renderersCache = false) override;
    IMeshesCache* CreateSharedMeshesCache(CameraEvent cameraEvent) override;
    IRenderersCache* CreateSharedRenderersCache(CameraEvent cameraEvent) override;
    void DestroySharedMeshesCache(IMeshesCache* cache) override;
    void DestroySharedRenderersCache(IRenderersCache* cache) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    /// A shared cache, with the editor cameras that draw it.
    struct Data {
        // Held as the plain component so that one struct serves both kinds of cache; the interface
        // is recovered by a cast.
        Ref<Component> CacheComponent;
        CameraEvent Event{};
        std::vector<Ref<VireCamera>> VireCameras;
    };

    void ShareWithRegisteredCameras(Data& shared) const;
    static void CreateVireCamera(Camera& camera, Data& shared);
    static void DestroyCamerasOn(const SceneObject& object, Data& shared);
    static void DestroyShared(const Data& shared);

    // At most one VireCamera per scene camera and event. A registered camera with none yet has an
    // empty inner map.
    OrderedMap<Ref<Camera>, std::map<CameraEvent, Ref<IVireCamera>>> m_cameras;
    OrderedMap<Ref<IMeshesCache>, Data> m_meshesCache;
    OrderedMap<Ref<IRenderersCache>, Data> m_renderersCache;
};

} // namespace Quorvex::Vircom
