#pragma once

#include <span>

#include "engine/math/Geometry.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/PropertyBlock.h"

class Camera;

/// The lights that count for one camera in one frame.
class SceneLighting {
public:
    SceneLighting(const Camera& camera, std::span<Light* const> lights);

    /// Null when there is none.
    const Light* Sun() const { return _sun; }
    bool LocalLightsReach(const Bounds& bounds) const;
    /// Writes the lighting uniforms of Prelude.glsl.
    void Publish(const EnvironmentSettings& environment, PropertyBlock& globals) const;

private:
    struct LocalLight {
        const Light* Source;
        Bounds Reach;
    };

    void PublishLocalLights(PropertyBlock& globals) const;

    const Camera& _camera;
    const Light* _sun = nullptr;
    std::vector<LocalLight> _local;
};
