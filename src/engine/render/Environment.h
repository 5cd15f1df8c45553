#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

struct EnvironmentSettings {
    Color Zenith = Color::Hex(0x3A7FD9);
    Color Horizon = Color::Hex(0xCFE2F0); ///< Also the colour of the fog.
    Color AmbientSky = Color::Hex(0xA6B6D2);
    Color AmbientGround = Color::Hex(0xA39C90);
    bool Fog = false;
    float FogStart = 80.f; ///< Metres.
    float FogEnd = 900.f;
};

/// The sky, ambient light and fog of a scene. The one that was enabled last counts.
class Environment : public Component {
    DECLARE_TYPE(Environment, Component)

public:
    /// The defaults while there is none.
    static EnvironmentSettings Current();

    EnvironmentSettings Settings;

    void OnEnable() override;
    void OnDisable() override;
};
