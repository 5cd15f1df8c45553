/*
 * Gives an object an AudioListener unless it already has one.
 */
#include "vehicles/sound/SoundHelper.h"

#include "engine/audio/AudioListener.h"

void Zelvan::SoundHelper::TryAddAudioListiner(SceneObject& go) { go.GetOrAddComponent<AudioListener>(); }
