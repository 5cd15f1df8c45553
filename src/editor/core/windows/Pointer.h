#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"
#include "engine/scene/Component.h"

class Canvas;
class CanvasScaler;

namespace Quorvex::Vircom {

class RenderTextureCamera;
class RuntimeWindow;

/// The editor's pointer as one window sees it.
class Pointer : public Component {
    DECLARE_TYPE(Pointer, Component)

public:
    bool m_clampToCameraPixelRect = false;
    Ref<RuntimeWindow> m_window;

    /// One that hits nothing when the view is empty, or the pointer is clamped out of it.
    virtual ::Ray Ray() const;
    operator ::Ray() const { return Ray(); }
    virtual Vec2 ScreenPoint() const;
    virtual bool WorldToScreenPoint(Vec3 referencePoint, Vec3 point, Vec2& result) const;
    virtual bool XY(Vec3 worldPoint, Vec2& result) const;
    virtual bool ToWorldMatrix(Vec3 worldPoint, Mat4& result) const;

    void OnCreate() override { Init(); }
    void OnStart() override { Init(); }

protected:
    virtual void Init();

private:
    Vec2 ScreenPointToViewPoint(Vec2 screenPoint) const;

    Ref<RenderTextureCamera> m_renderTextureCamera;
    Ref<CanvasScaler> m_canvasScaler;
    Ref<Canvas> m_canvas;
};

} // namespace Quorvex::Vircom
