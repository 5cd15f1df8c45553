/*
 * Collects the layers that picking must skip and inverts the set into a ray mask.
 */
#include "editor/core/root/CameraLayerSettings.h"

namespace Quorvex::Vircom {

LayerMask CameraLayerSettings::RaycastMask() const {
    constexpr LayerMask neverPicked = Layers::Bit(6) | Layers::Bit(9);
    LayerMask hidden = neverPicked;
    for (int layer : {AllScenesLayer, ExtraLayer, ExtraLayer2, ResourcePreviewLayer}) hidden |= Layers::Bit(layer);
    // With the defaults this hides layers 21 to 24.
    for (int i = 0; i < MaxGraphicsLayers; ++i) hidden |= Layers::Bit(RuntimeGraphicsLayer + i);
    return ~hidden;
}

} // namespace Quorvex::Vircom
