/*
 * Moves `_target` towards `_to` with a tween, in one run or in yoyo legs, and puts it back to
 * `_from` when stopped. `Activate` builds the tween from the fields, and `ActivateLooped` only
 * sets them for endless looping first. Starting, stopping and destruction all kill the running
 * tween first, so no old one goes on writing the position.
 */
#include "content/activators/ObjectMoveActivator.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/MathText.h"
#include "engine/scene/Transform.h"
#include "shell/logging/LoggerHelper.h"

using Code::Helpers::LoggerHelper;

DEFINE_TYPE(ObjectMoveActivator) { FIELDS(_target, _from, _to, _duration, _loop, ease, _loopCount); }

namespace {

constexpr float LoopSlowdown = 3.f;

} // namespace

void ObjectMoveActivator::Activate() {
    LoggerHelper::Log(fmt::format("[ObjectMoveActivator] Activate() {} with delay {}", Object().Name, _delay));
    Tween::Kill(_target);
    Tween& move = Tween::LocalMove(*_target, _to, _loop ? LoopSlowdown * _duration : _duration);
    move.SetEase(ease).SetDelay(GetDelay());
    // Yoyo counts single legs, so a round trip takes two: `_loopCount` 2 gives 4 legs, and with
    // `_duration` 1 each lasts 3 s, 12 s in all.
    if (_loop) move.SetLoops(_loopCount > 0 ? 2 * _loopCount : Tween::Endless, LoopType::Yoyo);
    else move.OnComplete(this, [this] { OnCompleted(); });
    LoggerHelper::Log(fmt::format("[ObjectMoveActivator] {} LocalMove {}", Object().Name, ToText(_to)));
}

void ObjectMoveActivator::OnCompleted() {
    LoggerHelper::Log(fmt::format("[ObjectMoveActivator] {} LocalMove completed, position = {}", Object().Name,
                                  ToText(_target->LocalPosition())));
}

void ObjectMoveActivator::ActivateLooped() {
    _loopCount = -1;
    _loop = true;
    Activate();
    LoggerHelper::Log(Object().Name + " ActivateLooped()");
}

void ObjectMoveActivator::Deactivate() {
    Tween::Kill(_target);
    _target->SetLocalPosition(_from);
}

void ObjectMoveActivator::ResetToDefault() {
    Tween::Kill(_target);
    _target->SetPosition(_from);
}

void ObjectMoveActivator::OnDestroy() { Tween::Kill(_target); }
