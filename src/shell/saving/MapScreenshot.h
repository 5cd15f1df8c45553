#pragma once

#include <string>

#include "engine/core/Ref.h"

class Camera;

/// Takes a saved map's preview picture.
class MapScreenshot {
public:
    explicit MapScreenshot(Camera& targetCamera);

    /// What the camera sees now, less the selection's outline, as an RGB PNG file in Base64.
    std::string CaptureScreenshotAsString() const;

private:
    Ref<Camera> _targetCamera;
};
