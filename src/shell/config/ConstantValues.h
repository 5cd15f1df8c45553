/*
 * Gathers fixed settings: the menu scene's name, the edit camera's speeds and the preview size.
 */
#pragma once

namespace ConstantValues {

struct PixelSize {
    int Width, Height;
};

inline constexpr const char* MENU_SCENE = "Menu";
inline constexpr float DEFAULT_CAMERA_SPEED = 40.f; ///< m/s.
// The ceiling for CameraSpeedScaler, in m/s.
inline constexpr float MAX_CAMERA_SPEED = 150.f;
inline constexpr PixelSize MAP_PREVIEW_SIZE{512, 256};

} // namespace ConstantValues
