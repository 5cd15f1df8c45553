#pragma once

#include "editor/rendering/IVireCamera.h"

namespace Quorvex::Vircom {
class RuntimeWindow;
}

/// Where the overlays of a window are drawn.
namespace Quorvex::Gripworks::WindowOverlay {

/// For a window without a graphics layer, on the window's own camera.
inline constexpr CameraEvent FallbackEvent = CameraEvent::AfterOpaqueAndSky;

/// That of the window's graphics layer, else one of the graphics service; null when there is neither.
Vircom::IVireCamera* FindCamera(Vircom::RuntimeWindow& window);
/// The layer of the objects that only this window's overlay shows.
int Layer(const Vircom::RuntimeWindow& window);

} // namespace Quorvex::Gripworks::WindowOverlay
