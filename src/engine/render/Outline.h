#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// While it is enabled, draws a line around the meshes of its object and all below it.
class Outline : public Component {
    DECLARE_TYPE(Outline, Component)

public:
    Color OutlineColor = Color::Hex(0xFFB020);
    float OutlineWidth = 4.f; ///< Pixels, on a screen 720 high.

    void OnEnable() override;
    void OnDisable() override;
};
