#pragma once

#include <vector>

#include "world/sounds/Synth.h"

enum class EngineVoice;

/// Engines and what is bolted to them.
namespace EngineSounds {

/// The pitches at which the running layers stand for idle and for full revolutions.
inline constexpr float IdlePitch = 0.32f, RedlinePitch = 1.8f;

enum class Layer { Low, Medium, High };

Synth::Clip Running(EngineVoice voice, Layer layer);
Synth::Clip Starter();
Synth::Clip Stall();
Synth::Clip TurboWhine();
Synth::Clip BlowOff();
Synth::Clip Boost();
std::vector<Synth::Clip> Backfires();

} // namespace EngineSounds
