/*
 * Projects the corners of the renderers' world boxes and encloses them in one pixel rectangle.
 */
#include "engine/render/ScreenArea.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

Rect ScreenArea(const std::vector<Renderer*>& renderers, const Camera& camera, float margin) {
    Vec2 min = Vec2::One * Math::Infinity, max = -min;
    for (const Renderer* renderer : renderers)
        for (Vec3 corner : renderer->Bounds().Corners()) {
            const Vec3 screen = camera.WorldToScreenPoint(corner);
            // A corner nearer than the near plane has no usable projection, so the whole camera
            // picture is taken instead.
            if (screen.z < camera.NearClip) return camera.PixelRect();
            min = Min(min, screen.XY());
            max = Max(max, screen.XY());
        }
    return Rect::FromMinMax(min - Vec2::One * margin, max + Vec2::One * margin);
}
