#pragma once

class SceneObject;

namespace Zelvan::SoundHelper {

inline constexpr bool SoundSupportSplitScreen = false;

/// Sounds keep their pitch at every time scale, so there is nothing to change.
inline void ChangeSoundTimeScale(float /*timeScale*/) {}
void TryAddAudioListiner(SceneObject& go);

} // namespace Zelvan::SoundHelper
