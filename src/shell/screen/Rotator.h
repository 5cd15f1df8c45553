#pragma once

#include "engine/scene/Component.h"

/// A slow turntable.
class Rotator : public Component {
    DECLARE_TYPE(Rotator, Component)

public:
    void OnEnable() override;
    void OnDisable() override;
};
