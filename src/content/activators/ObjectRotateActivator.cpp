/*
 * Swings `_model` between two angles, first waiting by polling each frame and then running on
 * tweens. `Activate` reads speed and delay and notes the time, `OnFrame` waits until the delay is
 * over, `StartRotation` eases to `_minAngle`, and `LoopRotation` then goes to and fro without end.
 * `Initialize` has to come before these, because it records the rest rotation that `Activate` and
 * `ResetToDefault` give back to the model.
 */
#include "content/activators/ObjectRotateActivator.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/MathText.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "shell/logging/LoggerHelper.h"

using Code::Helpers::LoggerHelper;

DEFINE_TYPE(ObjectRotateActivator) { FIELDS(_rigidbody, _model, _rotationAxis, _minAngle, _maxAngle, _rotationSpeed); }

void ObjectRotateActivator::Initialize() {
    _defaultRotationEulerAngles = _model->EulerAngles();
    _defaultPosition = GetTransform().Position();
    ObjectActivatorBase::Initialize();
}

float ObjectRotateActivator::GetRotationSpeed() const {
    return PropertyOr(ObjectPropertyType::RotationSpeed, _rotationSpeed,
                      "[MovingBuildingObject]  GetRotationSpeed(): CustomizableBuilding is null");
}

void ObjectRotateActivator::Activate() {
    _defaultPosition = GetTransform().Position();
    _rotationSpeed = GetRotationSpeed();
    _delay = GetDelay();
    _isActive = _rotationSpeed > 0.f;
    // Speed 0.5 gives 2 s from end to end. Testing the speed first keeps a zero out of the
    // division.
    _rotationTime = _isActive ? 1.f / _rotationSpeed : 0.f;
    _startTime = Time::Real();
    _model->SetEulerAngles(_defaultRotationEulerAngles);
    Tween::Kill(_model);
}

void ObjectRotateActivator::ActivateLooped() {
    Activate();
    LoggerHelper::Log(Object().Name + " ActivateLooped()");
}

void ObjectRotateActivator::OnFrame() {
    // Without the `_started` test the swing would begin anew on every frame after the delay.
    if (!_isActive || _started) return;
    const float waited = float(Time::Real() - _startTime);
    LoggerHelper::Log(fmt::format("cur delay = {}, _delay = {}", waited, _delay));
    if (waited <= _delay) return;
    _started = true;
    LoggerHelper::Log("StartRotation()");
    StartRotation();
}

void ObjectRotateActivator::StartRotation() {
    Tween::Kill(_model);
    // Both ends are computed from this one stored rotation, so repeated swings do not drift.
    _startRotation = GetTransform().Rotation();
    // From the middle to one end is half a swing and gets half the time: at speed 0.5 it takes 1
    // s, and each later leg 2 s.
    Tween::Rotate(*_model, Swung(_minAngle), _rotationTime / 2.f).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        LoopRotation();
    });
}

void ObjectRotateActivator::LoopRotation() {
    // Yoyo returns to wherever its tween began, so the loop has to begin exactly at the low end.
    _model->SetRotation(Swung(_minAngle));
    Tween::Rotate(*_model, Swung(_maxAngle), _rotationTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Endless, LoopType::Yoyo);
}

void ObjectRotateActivator::Deactivate() {
    _isActive = _started = false;
    Tween::Kill(_model);
    ResetToDefault();
}

void ObjectRotateActivator::ResetToDefault() {
    GetTransform().SetPosition(_defaultPosition);
    _model->SetEulerAngles(_defaultRotationEulerAngles);
    if (_rigidbody) LoggerHelper::Log("ResetToDefault() rot = " + ToText(_rigidbody->Rotation().EulerAngles()));
}

void ObjectRotateActivator::SetRigidbodyConstraints(Vec3 axis) {
    using enum BodyConstraints;
    // The comparison is exact and the first match wins: (0, 1, 0) freezes x and z, while an axis
    // without a component of exactly 1 changes nothing. The body must be set here.
    if (axis.x == 1.f) _rigidbody->SetConstraints(FreezeRotationY | FreezeRotationZ);
    else if (axis.y == 1.f) _rigidbody->SetConstraints(FreezeRotationX | FreezeRotationZ);
    else if (axis.z == 1.f) _rigidbody->SetConstraints(FreezeRotationX | FreezeRotationY);
}
