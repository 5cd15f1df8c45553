#pragma once

#include "engine/render/Material.h"

/// Where a draw finds its properties, in order.
struct PropertySources {
    const PropertyBlock* Overrides;
    const Material& Surface;
    const PropertyBlock& Globals;

    /// An empty entry when nobody has it.
    const PropertyBlock::Entry& Find(PropertyId id) const;
};

/// What shines on a draw. Each combination is a variant of a lit shader.
struct LightingFeatures {
    bool Shadows = false;
    bool LocalLights = false;
};

/// Compiles shaders' variants when they are first used. All of it needs a current context.
class GpuPrograms {
public:
    /// Makes the pass current with all its uniforms and textures. False, and logged once, when it does not compile.
    static bool Use(int pass, const PropertySources& properties, LightingFeatures lighting, const Texture& blank);
};
