#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

enum class LightType { Spot, Directional, Point };

/// Shines along its transform's forward axis. The brightest directional light is the sun, and the only one with
/// shadows; of the others, each camera uses the few nearest.
class Light : public Component {
    DECLARE_TYPE(Light, Component)

public:
    LightType Type = LightType::Point;
    ::Color Color = ::Color::White;
    float Intensity = 1.f;
    float Range = 10.f;     ///< Metres.
    float SpotAngle = 30.f; ///< The whole cone, in degrees.
    bool CastShadows = true;
    LayerMask CullingMask = Layers::All; ///< A camera that sees none of these layers does not use it.

    void OnEnable() override;
    void OnDisable() override;
};
