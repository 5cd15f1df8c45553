#pragma once

#include "engine/animation/Easing.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

/// Swings its object to and fro, to try out an easing.
class MoveTest : public Component {
    DECLARE_TYPE(MoveTest, Component)

public:
    float _time = 1.f; ///< Seconds, each way.
    int _loops = 2;
    float _delay = 0.f;
    Ease _ease = Ease::Linear;

    void Animate();

    void OnStart() override;

private:
    Vec3 _startPosition;
};
