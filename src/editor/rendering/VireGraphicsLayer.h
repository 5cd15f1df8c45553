#pragma once

#include "editor/rendering/IVireGraphicsLayer.h"
#include "engine/scene/Component.h"

class Camera;
class RectTransform;

namespace Quorvex::Vircom {

class IVireGraphics;
class RenderTextureCamera;
class RuntimeCameraWindow;

/// Gives the camera window on its object a second camera with the same view, which draws only the overlays.
class VireGraphicsLayer : public Component, public IVireGraphicsLayer {
    DECLARE_TYPE(VireGraphicsLayer, Component)

public:
    /// Where a render-texture output goes; without one, into the scene window.
    Ref<RectTransform> m_output;

    IVireCamera* Camera() const override { return m_graphicsCamera; }
    RuntimeCameraWindow* Window() const { return m_window; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    void PrepareGraphicsLayerCamera();
    void CopyWindowCamera();
    void ChooseOutput();
    bool IsRenderTextureWanted() const;
    void CreateRenderTextureCamera();
    void ComposeAsOverlay();
    void OnBeginFrameRendering();
    void OnEndFrameRendering();
    void UpdateGraphicsLayerCamera();

    Ref<::Camera> m_camera;
    Ref<RenderTextureCamera> m_renderTextureCamera;
    Ref<IVireGraphics> m_graphics;
    Ref<IVireCamera> m_graphicsCamera;
    Ref<RuntimeCameraWindow> m_window;
};

} // namespace Quorvex::Vircom
