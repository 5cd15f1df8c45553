#pragma once

#include "content/activators/ObjectActivatorBase.h"
#include "engine/animation/Easing.h"
#include "engine/math/Vector.h"

/// Slides a part from one local position to another: once in a scenario, and slowly to and fro when looped.
class ObjectMoveActivator : public ObjectActivatorBase {
    DECLARE_TYPE(ObjectMoveActivator, ObjectActivatorBase)

public:
    Ref<Transform> _target;
    Vec3 _from, _to;
    float _duration = 1.f; ///< Seconds of the single move.
    bool _loop = false;
    Ease ease = Ease::OutQuad;
    int _loopCount = 1; ///< Round trips; endless at 0 or less.

    void Activate() override;
    void ActivateLooped() override;
    void Deactivate() override;
    /// Unlike `Deactivate`, this takes `_from` as a world position.
    void ResetToDefault() override;

    void OnDestroy() override;

private:
    void OnCompleted();
};
