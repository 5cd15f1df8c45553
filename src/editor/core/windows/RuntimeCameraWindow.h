#pragma once

#include "editor/core/windows/RuntimeWindow.h"

namespace Quorvex::Vircom {

class IVireCamera;

enum class RenderTextureUsage { UsePipelineSettings, Off, On };

/// A window onto the scene, whose camera's viewport follows its rectangle.
class RuntimeCameraWindow : public RuntimeWindow {
    DECLARE_TYPE(RuntimeCameraWindow, RuntimeWindow)

public:
    Event<> CameraResized;
    Vircom::RenderTextureUsage RenderTextureUsage = Vircom::RenderTextureUsage::UsePipelineSettings;
    Ref<::Camera> m_camera;

    ::Camera* Camera() const override { return m_camera; }
    void SetCamera(::Camera* camera) override;
    int CameraDepth() const { return m_cameraDepth; }
    virtual void SetCameraDepth(int depth);
    /// What overlays draw with: the window's graphics layer, else a buffer on the window's own camera. May be null.
    IVireCamera* GetGraphicsCamera();
    void HandleResize() override;

    void OnEnable() override { TryResize(); }
    void OnFrame() override { UpdateOverride(); }

protected:
    void AwakeOverride() override;
    void OnDestroyOverride() override;
    void UpdateOverride() override { TryResize(); }
    virtual void CreateWindowBackground();
    virtual void RegisterGraphicsCamera();
    virtual void UnregisterGraphicsCamera();
    virtual void ResizeCamera(Rect pixelRect);
    /// Hides the editor's own layers from the camera, and shows them again.
    virtual void SetCullingMask(::Camera& camera);
    virtual void ResetCullingMask(::Camera& camera);
    virtual void SetCullingMask() { SetCullingMask(*m_camera); }
    virtual void ResetCullingMask() { ResetCullingMask(*m_camera); }

private:
    void TryResize();
    LayerMask VisibleLayers() const;

    int m_cameraDepth = 0;
    Vec3 m_position;
    Rect m_rect;
};

} // namespace Quorvex::Vircom
