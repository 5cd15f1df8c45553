#include <utility>

#include <LinearMath/btTransformUtil.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/bullet/BodyActor.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace {

constexpr float MaxSpeed = 500.f; ///< m/s.
constexpr float MaxSpin = 40.f;   ///< Radians per second; Bullet turns a body by no more in one step.
/// A kinematic body that moves farther in one step was put there, and throws nothing aside.
constexpr float LongestPush = 1.5f; ///< Metres.
constexpr float WidestPush = 15.f;  ///< Degrees.
/// Contacts are looked for this far around a body, in metres.
constexpr float ContactReach = 0.03f;

btVector3 Limited(const btVector3& v, float length) {
    return v.length2() > length * length ? v * (length / v.length()) : v;
}

} // namespace

void BodyActor::BeginStep() {
    if (IsDynamic()) _previous = _current;
    else BeginKinematicMove();
    _velocityBefore = _body.getLinearVelocity();
    _spinBefore = _body.getAngularVelocity();
    _centerBefore = _body.getCenterOfMassPosition();
    for (const WheelCollider* wheel : Wheels)
        if (wheel->MotorTorque() != 0.f) Wake();
}

// This happens ahead of Bullet's solver, so that the wheels can answer all of it within the same step.
void BodyActor::IntegrateForces() {
    btVector3 gain = std::exchange(VelocityGain, btVector3(0, 0, 0));
    const btVector3 spinGain = std::exchange(SpinGain, btVector3(0, 0, 0));
    if (!IsDynamic() || !IsAwake()) return;
    if (Owner._useGravity) gain += ToBullet(Physics::Gravity) * Time::Step;
    const float kept = Math::Clamp01(1.f - Owner._drag * Time::Step);
    const float keptSpin = Math::Clamp01(1.f - Owner._angularDrag * Time::Step);
    _body.setLinearVelocity(Limited((_velocityBefore + gain) * _body.getLinearFactor() * kept, MaxSpeed));
    _body.setAngularVelocity(Limited((_spinBefore + spinGain) * _body.getAngularFactor() * keptSpin, MaxSpin));
}

// Queries have seen it at its new pose already. For the step it goes back, and travels there as fast as it was
// moved: frames and steps differ in length, and a whole frame's move in one step would hit too hard.
void BodyActor::BeginKinematicMove() {
    const float share = Time::Step / Math::Max(_secondsToArrive, Time::Step);
    _secondsToArrive = Math::Max(_secondsToArrive - Time::Step, 0.f);
    const ObjectPlace from = std::exchange(_previous, _current);
    const bool moves = from != _current;
    if (moves && !_fixtures.empty()) _world.WakeBodiesNear(CurrentBounds());

    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    if (moves && Distance(from.Position, _current.Position) * share < LongestPush &&
        Angle(from.Rotation, _current.Rotation) * share < WidestPush) {
        _previous = ObjectPlace::Between(from, _current, share);
        PlaceAt(_previous);
        const btTransform goal = _body.getWorldTransform();
        PlaceAt(from);
        btTransformUtil::calculateVelocity(_body.getWorldTransform(), goal, Time::Step, velocity, spin);
    }
    _body.setLinearVelocity(velocity);
    _body.setAngularVelocity(spin);
    _body.forceActivationState(moves ? ACTIVE_TAG : ISLAND_SLEEPING);
    _body.setDeactivationTime(0.f);
}

BodyActor::ObjectPlace BodyActor::ObjectPlace::Between(const ObjectPlace& from, const ObjectPlace& to, float share) {
    if (share >= 1.f || from == to) return to;
    return {Lerp(from.Position, to.Position, share), Lerp(from.Rotation, to.Rotation, share)};
}

void BodyActor::SweepBounds() {
    if (!IsAwake()) return;
    const Aabb swept = CurrentBounds().Swept(_body.getLinearVelocity() * Time::Step);
    _world.GetSimulation().SetBounds(_body, swept.Grown(ContactReach));
}

void BodyActor::EndStep() {
    const btVector3 setback = std::exchange(Setback, btVector3(0, 0, 0));
    if (!IsAwake() && setback.isZero()) return;

    if (IsDynamic()) {
        btTransform pose;
        _body.predictIntegratedTransform(Time::Step, pose);
        const ObjectPlace reached{FromBullet(pose(-_center) + setback), FromBullet(pose.getRotation())};
        if (IsFinite(reached.Position) && IsFinite(reached.Rotation)) {
            _current = reached;
        } else {
            _body.setLinearVelocity({0, 0, 0});
            _body.setAngularVelocity({0, 0, 0});
        }
    }
    PlaceAt(_current);
    StayAwakeIfStrayed();

    const Aabb bounds = CurrentBounds();
    if (!ListedBounds().Contains(bounds)) _world.GetSimulation().SetBounds(_body, bounds);
}

// Rest is judged by where a body stays, since the tiny kicks within a heap of limbs would never let its speed settle.
void BodyActor::StayAwakeIfStrayed() {
    constexpr float RestingRadius = 0.025f;    // Metres.
    constexpr float RestingAlignment = 0.999f; // The cosine of half of five degrees.
    constexpr int StepsOfRest = 40;
    const bool strayed = (_current.Position - _restingPlace.Position).SquaredLength() > RestingRadius * RestingRadius ||
                         std::abs(Dot(_current.Rotation, _restingPlace.Rotation)) < RestingAlignment;
    if (strayed) Wake();
    if (!strayed && ++_stepsAtRest < StepsOfRest) return;
    _restingPlace = _current;
    _stepsAtRest = 0;
}

void BodyActor::Show(float fraction) {
    if (!IsDynamic()) return;
    const ObjectPlace place = ObjectPlace::Between(_previous, _current, fraction);
    if (!std::exchange(_draggedByParent, false) && place == _shown) return;
    _shown = place;
    Owner.GetTransform().SetPose(place.Position, place.Rotation);
}

btVector3 BodyActor::VelocityBeforeStepAt(const btVector3& point) const {
    return _velocityBefore + _spinBefore.cross(point - _centerBefore);
}
