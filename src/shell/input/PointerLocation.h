#pragma once

#include "engine/math/Vector.h"

class SceneObject;

namespace Code::Helpers {

/// Tells what lies under a screen point, by the layers of the UI elements there.
class PointerLocation {
public:
    static constexpr const char* CameraControlLayerName = "CameraControl";
    static constexpr const char* UILayerName = "UI";
    static constexpr const char* WorldUILayerName = "WorldUI";

    PointerLocation();

    bool IsPointerOverUI(Vec2 screenPosition) const;
    bool IsPointerOverCameraControlArea(Vec2 screenPosition) const;
    /// `button`, when given, receives the element or null.
    bool IsPointerOverWorldButton(Vec2 screenPosition, SceneObject** button = nullptr) const;

private:
    int _cameraControlLayer, _uiLayer, _worldUiLayer;
};

} // namespace Code::Helpers
