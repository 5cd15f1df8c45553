#include "shell/saving/MapScreenshot.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "shell/config/ConstantValues.h"
#include "shell/saving/Base64.h"

MapScreenshot::MapScreenshot(Camera& targetCamera) : _targetCamera(&targetCamera) {}

std::string MapScreenshot::CaptureScreenshotAsString() const {
    constexpr int depthBits = 24, samples = 4;
    const auto [width, height] = ConstantValues::MAP_PREVIEW_SIZE;
    const auto target = std::make_shared<RenderTexture>(width, height, depthBits, samples);
    _targetCamera->TargetTexture = target;
    // The menu shows the map itself, not what happened to be selected in it when it was saved.
    const bool drewOutlines = std::exchange(_targetCamera->DrawsOutlines, false);
    _targetCamera->Render();
    _targetCamera->DrawsOutlines = drewOutlines;
    _targetCamera->TargetTexture = nullptr;
    return Base64::Encode(Png::Encode(*target->ReadPixels(), Png::Channels::Rgb));
}
