#pragma once

#include "content/activators/ObjectActivatorBase.h"
#include "engine/math/Quat.h"

class RigidBody;

/// Swings a part to and fro about its z axis, after a delay in real time.
class ObjectRotateActivator : public ObjectActivatorBase {
    DECLARE_TYPE(ObjectRotateActivator, ObjectActivatorBase)

public:
    Ref<RigidBody> _rigidbody;
    Ref<Transform> _model;
    Vec3 _rotationAxis;
    float _minAngle = -60.f, _maxAngle = 60.f; ///< Degrees.
    float _rotationSpeed = 1.f; ///< Swings per second; the property takes its place. At 0 or less it hangs still.

    void Initialize() override;
    void Activate() override;
    void ActivateLooped() override;
    void Deactivate() override;
    void ResetToDefault() override;
    float GetRotationSpeed() const;
    /// Freezes the body's rotation about the two other axes.
    void SetRigidbodyConstraints(Vec3 axis);

    void OnFrame() override;

private:
    void StartRotation();
    void LoopRotation();
    Quat Swung(float degrees) const { return _startRotation * Quat::AngleAxis(degrees, Vec3::Forward); }

    Quat _startRotation;
    Vec3 _defaultRotationEulerAngles;
    Vec3 _defaultPosition;
    float _rotationTime = 0.f; ///< Seconds from one end to the other.
    bool _isActive = false, _started = false;
    double _startTime = 0.0;
};
