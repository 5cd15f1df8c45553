/*
 * Enters the component in the mixer's list of listeners while it is enabled, and removes it
 * afterwards.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(AudioListener) { type.Order(EngineExecutionOrder); }

void AudioListener::OnEnable() { Subsystem::Get<AudioMixer>().AddListener(*this); }

void AudioListener::OnDisable() { Subsystem::Get<AudioMixer>().RemoveListener(*this); }
