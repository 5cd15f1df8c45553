#pragma once

#include "engine/scene/Layers.h"

namespace Quorvex::Vircom {

/// The layers that the editor keeps for itself.
struct CameraLayerSettings {
    int ResourcePreviewLayer = 20;
    int RuntimeGraphicsLayer = 21; ///< The first window's overlay layer.
    int MaxGraphicsLayers = 4;     ///< A count.
    int AllScenesLayer = 17;
    int ExtraLayer2 = 19;
    int ExtraLayer = 18;
    int UIBackgroundLayer = 16;

    static const CameraLayerSettings Default;

    constexpr CameraLayerSettings() = default;
    constexpr CameraLayerSettings(int resourcePreviewLayer, int runtimeGraphicsLayer, int maxLayers, int allScenesLayer,
                                  int extraLayer, int hiddenLayer, int uiBackgroundLayer)
        : ResourcePreviewLayer(resourcePreviewLayer), RuntimeGraphicsLayer(runtimeGraphicsLayer),
          MaxGraphicsLayers(maxLayers), AllScenesLayer(allScenesLayer), ExtraLayer2(hiddenLayer),
          ExtraLayer(extraLayer), UIBackgroundLayer(uiBackgroundLayer) {}

    /// The layers that rays into the scene may hit.
    LayerMask RaycastMask() const;
};

inline constexpr CameraLayerSettings CameraLayerSettings::Default{};

} // namespace Quorvex::Vircom
