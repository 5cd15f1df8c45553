/*
 * Adds VireCamera components to scene cameras and keeps track of them in two ways. A shared cache
 * gets its own VireCamera on each registered camera, whichever of the two comes first: a new
 * camera walks the caches, a new cache walks the cameras. Cameras from GetOrCreateCamera are kept
 * by scene camera and event instead, and those from a direct CreateCamera call are not kept, so
 * their caller has to destroy them. UnregisterCamera undoes the tracked ones for one scene camera,
 * and destroying a shared cache removes the cameras listed with it.
 */
#include "editor/rendering/VireGraphics.h"

#include "editor/core/services/IOC.h"
#include "editor/rendering/InactiveScope.h"
#include "editor/rendering/MeshesCache.h"
#include "editor/rendering/RenderersCache.h"
#include "editor/rendering/VireCamera.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Vircom {

// Lower than the -56 of VireGraphicsLayer, which looks this service up in its own OnCreate.
DEFINE_TYPE(VireGraphics) { type.Order(-60); }

void VireGraphics::OnCreate() { IOC::RegisterFallback<IVireGraphics>(this); }

void VireGraphics::OnDestroy() { IOC::UnregisterFallback<IVireGraphics>(this); }

void VireGraphics::RegisterCamera(Camera& camera) {
    for (auto& [cache, shared] : m_meshesCache) CreateVireCamera(camera, shared);
    for (auto& [cache, shared] : m_renderersCache) CreateVireCamera(camera, shared);
    // An empty entry is enough to mark the camera as registered, and an existing one keeps its
    // cameras by event.
    if (!m_cameras.Contains(&camera)) m_cameras[&camera] = {};
}

void VireGraphics::UnregisterCamera(Camera& camera) {
    for (auto& [cache, shared] : m_meshesCache) DestroyCamerasOn(camera.Object(), shared);
    for (auto& [cache, shared] : m_renderersCache) DestroyCamerasOn(camera.Object(), shared);
    const auto* byEvent = m_cameras.Find(&camera);
    if (!byEvent) return;
    for (const auto& [cameraEvent, vireCamera] : *byEvent)
        if (vireCamera) vireCamera->Destroy();
    m_cameras.Remove(&camera);
}

IVireCamera* VireGraphics::GetOrCreateCamera(Camera& camera, CameraEvent cameraEvent, bool meshesCache,
                                             bool renderersCache) {
    const auto* byEvent = m_cameras.Find(&camera);
    if (!byEvent) return nullptr;
    // The two cache flags count only on creation: a camera found for the event is returned as it
    // is.
    if (const auto found = byEvent->find(cameraEvent); found != byEvent->end()) return found->second;
    IVireCamera* created = CreateCamera(camera, cameraEvent, meshesCache, renderersCache);
    m_cameras[&camera][cameraEvent] = created;
    return created;
}

IVireCamera* VireGraphics::CreateCamera(Camera& camera, CameraEvent cameraEvent, bool meshesCache,
                                        bool renderersCache) {
    // Covers adding the component and its whole set-up, so the event and caches are in place when
    // the scope ends.
    const InactiveScope setUp(camera.Object());
    auto& vireCamera = camera.Object().AddComponent<VireCamera>();
    vireCamera.SetEvent(cameraEvent);
    if (meshesCache) vireCamera.CreateMeshesCache();
    if (renderersCache) vireCamera.CreateRenderersCache();
    return &vireCamera;
}

IMeshesCache* VireGraphics::CreateSharedMeshesCache(CameraEvent cameraEvent) {
    auto& cache = Object().AddComponent<MeshesCache>();
    cache.SetRefreshMode(CacheRefreshMode::Manual);
    // The assignment yields the stored entry, not a temporary, so the cameras made next are listed
    // in the map.
    ShareWithRegisteredCameras(m_meshesCache[&cache] = {&cache, cameraEvent});
    return &cache;
}

IRenderersCache* VireGraphics::CreateSharedRenderersCache(CameraEvent cameraEvent) {
    auto& cache = Object().AddComponent<RenderersCache>();
    ShareWithRegisteredCameras(m_renderersCache[&cache] = {&cache, cameraEvent});
    return &cache;
}

void VireGraphics::DestroySharedMeshesCache(IMeshesCache* cache) {
    if (const Data* shared = m_meshesCache.Find(cache)) DestroyShared(*shared);
    m_meshesCache.Remove(cache);
}

void VireGraphics::DestroySharedRenderersCache(IRenderersCache* cache) {
    if (const Data* shared = m_renderersCache.Find(cache)) DestroyShared(*shared);
    m_renderersCache.Remove(cache);
}

void VireGraphics::ShareWithRegisteredCameras(Data& shared) const {
    for (const auto& [camera, byEvent] : m_cameras)
        if (camera) CreateVireCamera(*camera, shared);
}

void VireGraphics::CreateVireCamera(Camera& camera, Data& shared) {
    const InactiveScope setUp(camera.Object());
    auto& vireCamera = camera.Object().AddComponent<VireCamera>();
    vireCamera.SetEvent(shared.Event);
    // The cache is either a meshes cache or a renderers cache, so one of these two casts finds
    // nothing and the camera draws from the other.
    vireCamera.SetMeshesCache(shared.CacheComponent.As<IMeshesCache>());
    vireCamera.SetRenderersCache(shared.CacheComponent.As<IRenderersCache>());
    shared.VireCameras.emplace_back(&vireCamera);
}

void VireGraphics::DestroyCamerasOn(const SceneObject& object, Data& shared) {
    std::erase_if(shared.VireCameras, [&](VireCamera* vireCamera) {
        // Only cameras on this object go; those of other scene cameras stay listed, as do
        // references already dead.
        if (!vireCamera || &vireCamera->Object() != &object) return false;
        Destroy(vireCamera);
        return true;
    });
}

void VireGraphics::DestroyShared(const Data& shared) {
    Destroy(shared.CacheComponent);
    for (VireCamera* vireCamera : shared.VireCameras) Destroy(vireCamera);
}

} // namespace Quorvex::Vircom
