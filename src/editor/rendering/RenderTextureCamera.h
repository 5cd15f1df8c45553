#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

class Camera;
class Canvas;
class CanvasScaler;
class Material;
class RawImage;
class RectTransform;
class RenderTexture;

namespace Quorvex::Vircom {

/// Lets the camera on its object draw into a texture, which a UI image shows. It owns both.
class RenderTextureCamera : public Component {
    DECLARE_TYPE(RenderTextureCamera, Component)

public:
    /// Size checks to leave out, shared by all instances.
    static inline int SkipFrames = 0;

    /// Made under the output root when none is set.
    Ref<RawImage> Output;

    RectTransform* OutputRoot() const { return m_outputRoot; }
    void SetOutputRoot(RectTransform* root);
    const std::shared_ptr<Material>& OverlayMaterial() const { return m_overlayMaterial; }
    void SetOverlayMaterial(std::shared_ptr<Material> material);
    bool AllowMSAA() const { return m_allowMSAA; }
    /// Ignored until the component is created.
    void SetAllowMSAA(bool allow);
    /// Whether texture and output cover the whole screen instead of the output's rectangle.
    bool Fullscreen() const { return m_fullscreen; }
    void SetFullscreen(bool fullscreen);
    ::Camera* Camera() const { return m_camera; }
    RectTransform* OutputRectangle() const;
    ::Canvas* Canvas() const { return m_canvas; }

    /// True when the texture was made anew or the output was placed anew.
    bool TryResizeRenderTexture(bool canResizeOutput = true);

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    void CreateOutput();
    void ResizeRenderTexture();
    void ResizeRenderTexture(int sizeX, int sizeY);
    void ResizeOutput();
    void CoverScreen();
    bool IsOnOverlayCanvas() const;

    Ref<RectTransform> m_outputRoot;
    std::shared_ptr<Material> m_overlayMaterial;
    bool m_allowMSAA = true;
    bool m_fullscreen = true;
    Ref<::Camera> m_camera;
    Ref<::Canvas> m_canvas;
    Ref<CanvasScaler> m_canvasScaler;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    Rect m_outputRect;
    Vec3 m_position;
    std::shared_ptr<RenderTexture> m_texture;
};

} // namespace Quorvex::Vircom
