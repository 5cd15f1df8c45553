/*
 * Forwards both recording calls to the mixer, which holds the samples.
 */
#include "engine/audio/AudioRecording.h"

#include "engine/audio/AudioMixer.h"

void AudioRecording::Start() { Subsystem::Get<AudioMixer>().StartRecording(); }

AudioRecording AudioRecording::Take() { return Subsystem::Get<AudioMixer>().TakeRecording(); }
