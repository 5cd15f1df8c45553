/*
 * Turns the object about its Y axis while it is enabled, at 360 / 60 = 6 degrees a second.
 */
#include "shell/screen/Rotator.h"

#include "engine/animation/Tween.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"

constexpr float SecondsPerTurn = 60.f;

DEFINE_TYPE(Rotator) {}

void Rotator::OnEnable() {
    Tween::Kill(&GetTransform());
    // Linear easing keeps the speed even where one turn meets the next.
    Tween::LocalRotateBy(GetTransform(), {0.f, 360.f, 0.f}, SecondsPerTurn)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Endless)
        .SetRealTime();
}

void Rotator::OnDisable() { Tween::Kill(&GetTransform()); }
