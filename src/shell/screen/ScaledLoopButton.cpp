/*
 * Brings the content to its default scale, then swings it endlessly between that and the largest
 * scale.
 */
#include "shell/screen/ScaledLoopButton.h"

#include "engine/animation/Tween.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "shell/logging/LoggerHelper.h"

constexpr float SettleSeconds = 0.8f;

DEFINE_TYPE(ScaledLoopButton) { FIELDS(_itemScaledContent, _itemDefaultScale, _itemMaxScale, _timeToScale); }

void ScaledLoopButton::OnStart() {
    Code::Helpers::LoggerHelper::Log(Object().Name + " ScaledLoopButton Start");
    Tween::Kill(_itemScaledContent);
    const Vec3 rest = Vec3::One * _itemDefaultScale;
    // Content already at rest skips the 0.8 seconds of settling.
    if (Nearly(_itemScaledContent->LocalScale(), rest)) return StartLoop();
    Tween::Scale(*_itemScaledContent, rest, SettleSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        StartLoop();
    });
}

void ScaledLoopButton::StartLoop() {
    // Nearly lets a small difference through, and the yoyo returns to wherever it starts, so the
    // scale is set exactly. By default it goes from 1 to 1.05 in 1.2 seconds and back in as many.
    _itemScaledContent->SetLocalScale(Vec3::One * _itemDefaultScale);
    Tween::Scale(*_itemScaledContent, Vec3::One * _itemMaxScale, _timeToScale)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Endless, LoopType::Yoyo);
}
