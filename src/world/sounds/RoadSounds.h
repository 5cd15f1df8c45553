#pragma once

#include "vehicles/ground/GroundConfig.h"
#include "world/sounds/Synth.h"

/// What a vehicle sounds like against the ground, the air and whatever it hits.
namespace RoadSounds {

enum class Weight { Light, Medium, Heavy };

Synth::Clip Rolling(Zelvan::GroundType ground);
Synth::Clip Skidding(Zelvan::GroundType ground);
Synth::Clip Wind();
Synth::Clip Knock(Weight weight);
Synth::Clip Scrape();
Synth::Clip Impact(Weight weight);
Synth::Clip Glass(Weight weight);

} // namespace RoadSounds
