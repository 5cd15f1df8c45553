#pragma once

class Camera;

namespace Zelvan {

/// The scene's camera tagged "MainCamera", even one that is switched off; without any, a new one from the settings.
Camera& FindOrCreateMainCamera();

} // namespace Zelvan
