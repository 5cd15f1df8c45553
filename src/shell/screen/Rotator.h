#pragma once

#include "engine/scene/Component.h"

/// A slow turntable, which keeps its pace whatever the time scale.
class Rotator : public Component {
    DECLARE_TYPE(Rotator, Component)

public:
    void OnEnable() override;
    void OnDisable() override;
};
