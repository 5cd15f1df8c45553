/*
 * Plays a tween from the object's starting place to a fixed offset and back, with timing and
 * easing taken from its fields.
 */
#include "shell/tools/development/MoveTest.h"

#include "engine/animation/Tween.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"

constexpr Vec3 Swing{1.5f, 0.f, 0.f};

DEFINE_TYPE(MoveTest) {
    FIELDS(_time, _loops, _delay, _ease);
    METHODS(Animate);
}

void MoveTest::OnStart() { _startPosition = GetTransform().LocalPosition(); }

void MoveTest::Animate() {
    // Each run begins at the place stored by OnStart, wherever the last one stopped.
    GetTransform().SetLocalPosition(_startPosition);
    Tween::LocalMove(GetTransform(), _startPosition + Swing, _time)
        .SetLoops(_loops, LoopType::Yoyo)
        .SetDelay(_delay)
        .SetEase(_ease);
}
