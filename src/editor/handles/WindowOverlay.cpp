/*
 * Finds the camera and the layer number that a window's overlay uses. A window without a camera of
 * its own gets null before the graphics layer or the service is asked.
 */
#include "editor/handles/WindowOverlay.h"

#include "editor/core/root/IVire.h"
#include "editor/core/services/IOC.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/rendering/IVireGraphics.h"
#include "editor/rendering/IVireGraphicsLayer.h"

namespace Quorvex::Gripworks::WindowOverlay {

using namespace Vircom;

IVireCamera* FindCamera(RuntimeWindow& window) {
    if (!window.Camera()) return nullptr;
    if (const auto* layer = window.IOCContainer().Resolve<IVireGraphicsLayer>(); layer && layer->Camera())
        return layer->Camera();
    auto* graphics = IOC::Resolve<IVireGraphics>();
    return graphics ? graphics->GetOrCreateCamera(*window.Camera(), FallbackEvent, false, false) : nullptr;
}

int Layer(const RuntimeWindow& window) {
    // The index keeps windows apart: with a base of 20, window 2 gets layer 22.
    return window.Editor()->CameraLayerSettings().RuntimeGraphicsLayer + window.Index();
}

} // namespace Quorvex::Gripworks::WindowOverlay
