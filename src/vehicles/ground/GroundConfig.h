#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

class ParticleEmitter;

namespace Zelvan {

enum class GroundType { Default, Asphalt, Ground, Sand, Gravel, Dirt, Desert };
DESCRIBE_ENUM(GroundType, Default, Asphalt, Ground, Sand, Gravel, Dirt, Desert)

/// How one kind of ground grips, and what tyres throw up on it.
struct GroundConfig {
    std::string Caption;
    Zelvan::GroundType GroundType = Zelvan::GroundType::Default;
    Ref<ParticleEmitter> IdleParticles;
    Ref<ParticleEmitter> SlipParticles;
    bool TemperatureDependent = false;
    bool SpeedDependent = false;
    float WheelStiffness = 0.f; ///< The factor on a tyre's grip.
};

} // namespace Zelvan
