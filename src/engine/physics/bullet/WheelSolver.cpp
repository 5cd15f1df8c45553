/*
 * Solves the wheels of one body by sequential impulses. Step copies the body's motion into the
 * solver, FindGround casts a ray per wheel and turns each hit into a Contact, and Solve repeats
 * the suspension, forward and sideways rows until the copied velocities settle. Finish then stores
 * each wheel's results and pushes back on the ground, and Step writes the velocities to the body.
 * Spin, impulse, compression and slip stay on the wheel and feed the next step.
 */
#include "engine/physics/bullet/WheelSolver.h"

#include "engine/core/Time.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/bullet/BodyActor.h"
#include "engine/physics/bullet/Fixture.h"
#include "engine/physics/bullet/Simulation.h"

namespace {

constexpr float StepTime = Time::Step;
constexpr int MaxPasses = 12;
/// The passes end once no speed changes by more than this plus a share of the body's own, in m/s.
constexpr float SettledSpeed = 1e-4f, SettledShare = 2e-4f;
/// Slips are measured against at least this speed, which keeps them calm near standstill.
constexpr float CalmSpeed = 2.f;
/// Below this speed a tyre grips no more rigidly.
constexpr float RigidSpeed = 0.002f;
/// The cosine of the steepest ground that a wheel stands on.
constexpr float LeastUprightness = 0.25f;
/// Lighter things than this share of the vehicle's mass do not carry a wheel.
constexpr float LightestGround = 0.05f;
/// A wheel beyond its bump stop comes back by this share each step, at a limited speed.
constexpr float StopRecovery = 0.2f, MaxStopSpeed = 0.8f;
constexpr float DroopSpeed = 2.f; ///< Of a wheel that has left the ground, in m/s.
constexpr float MaxSpin = 600.f;  ///< Radians per second.

// A solid disc's inertia, half of mass times radius squared: 20 kg at 0.3 m gives 0.9, so the
// result is about 1.11. The floor keeps the division finite for a wheel without mass or radius.
float InverseInertiaOf(const WheelCollider& wheel) {
    constexpr float LeastInertia = 1e-3f;
    return 1.f / Math::Max(0.5f * wheel.Mass * wheel.Radius * wheel.Radius, LeastInertia);
}

/// The spin at the end of the step, were there neither ground nor brake.
float DrivenSpin(const WheelCollider& wheel, float spin) {
    const float response = InverseInertiaOf(wheel) * StepTime;
    // Damping is taken at the new spin, hence the division: a strong damping rate brings the spin
    // close to zero but does not reverse it.
    return Math::Clamp((spin + wheel.MotorTorque() * response) / (1.f + wheel.DampingRate * response), -MaxSpin,
                       MaxSpin);
}

// Scenery carries a wheel, and so does a kinematic body of whatever mass. Triggers, the vehicle
// itself and bodies jointed to it do not. A vehicle of 1500 kg also ignores dynamic bodies under
// 75 kg.
bool CanCarry(Actor& ground, const BodyActor& vehicle) {
    if (ground.IsTrigger()) return false;
    const BodyActor* body = ground.AsBody();
    if (!body) return true;
    const bool tooLight = body->IsDynamic() && body->Owner.Mass() < LightestGround * vehicle.Owner.Mass();
    return body != &vehicle && !tooLight && !vehicle.IsJointedTo(*body);
}

} // namespace

void WheelSolver::Step(BodyActor& body) {
    // The wheels of a sleeping body keep their last spin, hit and impulse.
    if (body.Wheels.empty() || !body.IsDynamic() || !body.IsAwake()) return;

    btRigidBody& rigid = body.Body();
    _center = FromBullet(rigid.getCenterOfMassPosition());
    _velocity = FromBullet(rigid.getLinearVelocity());
    _angularVelocity = FromBullet(rigid.getAngularVelocity());
    _inverseMass = rigid.getInvMass();
    _inverseInertia = rigid.getInvInertiaTensorWorld();

    FindGround(body);
    Solve();
    // Slip and compression are read from the solved velocities, so this has to follow Solve and
    // precede the write to the body.
    for (const Contact& contact : _contacts) Finish(contact, body);
    // Wheels in the air turn too. The remainder keeps the angle within 180 degrees either way: 170
    // plus 20 becomes -170.
    for (WheelCollider* wheel : body.Wheels)
        wheel->_spinAngle = std::remainder(wheel->_spinAngle + wheel->_spin * StepTime * Math::RadToDeg, 360.f);

    // The rows know nothing of locked axes; the factors remove here whatever was solved along
    // them.
    rigid.setLinearVelocity(ToBullet(_velocity) * rigid.getLinearFactor());
    rigid.setAngularVelocity(ToBullet(_angularVelocity) * rigid.getAngularFactor());
}

void WheelSolver::FindGround(BodyActor& body) {
    _probes.clear();
    _nearby.clear();
    _contacts.clear();

    // The box starts as a point at the centre of mass and grows to hold each probe, so one
    // broadphase query serves all wheels.
    Aabb reach{ToBullet(_center), ToBullet(_center)};
    for (WheelCollider* wheel : body.Wheels) {
        const Transform& mount = wheel->GetTransform();
        const Quat rotation = mount.Rotation();
        const float steer = wheel->_steerAngle * Math::DegToRad;
        // The axle is the mount's X axis turned about its Y axis. At a steer angle of 90 degrees
        // it becomes -Z, and the forward direction that AddContact derives from it becomes +X.
        Probe probe{wheel,
                    {},
                    rotation * Vec3(std::cos(steer), 0.f, -std::sin(steer)),
                    wheel->Suspension.Distance + wheel->Radius};
        probe.Down.Origin = mount.TransformPoint(wheel->Center);
        probe.Down.Direction = rotation * Vec3::Down;
        reach = reach.Joined(Aabb::Around(ToBullet(probe.Down.Origin), ToBullet(probe.Down.PointAt(probe.Length))));
        _probes.push_back(probe);
    }
    _simulation.ForEachActorIn(reach, [&](Actor& actor) {
        if (CanCarry(actor, body)) _nearby.insert(_nearby.end(), actor.Fixtures().begin(), actor.Fixtures().end());
    });

    for (const Probe& probe : _probes) {
        std::optional<RaycastHit> nearest;
        BodyActor* groundBody = nullptr;
        for (const Fixture* fixture : _nearby) {
            // The ray is cut to the nearest hit so far, so a later hit can replace it without a
            // comparison.
            const auto hit = fixture->Raycast(probe.Down, nearest ? nearest->Distance : probe.Length);
            // Ground tilted more than about 75 degrees from the suspension axis is passed over
            // without shortening the ray, so another fixture behind it can still carry the wheel.
            if (!hit || -Dot(hit->Normal, probe.Down.Direction) < LeastUprightness) continue;
            nearest = hit;
            groundBody = fixture->Body();
        }
        if (nearest) AddContact(body, probe, *nearest, groundBody);
        else SpinInTheAir(*probe.Wheel);
    }
}

void WheelSolver::SpinInTheAir(WheelCollider& wheel) {
    const float braking = wheel._brakeTorque * InverseInertiaOf(wheel) * StepTime;
    // The brake slows the spin to zero at most and cannot turn the wheel backwards.
    wheel._spin = Math::MoveTowards(DrivenSpin(wheel, wheel._spin), 0.f, braking);
    wheel._compression = Math::MoveTowards(wheel._compression, 0.f, DroopSpeed * StepTime);
    wheel._hit.reset();
    // Solve starts from this impulse, so a wheel that lands must not bring along the load from
    // before it left the ground.
    wheel._impulse = {};
}

WheelSolver::Row WheelSolver::MakeRow(Vec3 direction, Vec3 arm, Vec3 groundVelocity) const {
    // The inverse mass is the speed that a unit impulse gives the body at this arm: the share of
    // the centre plus that of the turning. At 1000 kg and without a lever it is 0.001, so an
    // impulse of 100 adds 0.1 m/s.
    const Vec3 lever = Cross(arm, direction), turn = FromBullet(_inverseInertia * ToBullet(lever));
    return {direction, lever, turn, _inverseMass + Dot(lever, turn), Dot(groundVelocity, direction)};
}

void WheelSolver::AddContact(const BodyActor& body, const Probe& probe, const RaycastHit& ground,
                             BodyActor* groundBody) {
    WheelCollider& wheel = *probe.Wheel;
    Contact contact{&wheel, ground, groundBody};

    const Vec3 groundVelocity =
        groundBody ? FromBullet(groundBody->VelocityBeforeStepAt(ToBullet(ground.Point))) : Vec3{};
    // The forces act above the contact point, moved up the suspension by this distance. While that
    // point is below the centre of mass, a greater distance shortens the lever of the tyre forces,
    // and the body leans less.
    const Vec3 arm = ground.Point - probe.Down.Direction * wheel.ForceAppPointDistance - _center;
    // Forward lies in the ground plane at right angles to the axle, and side is the axle laid onto
    // that plane, so the three rows are perpendicular.
    const Vec3 forward = Cross(probe.Axle, ground.Normal).Normalized();
    contact.Up = MakeRow(ground.Normal, arm, groundVelocity);
    contact.Forward = MakeRow(forward, arm, groundVelocity);
    contact.Side = MakeRow(Cross(ground.Normal, forward), arm, groundVelocity);
    contact.ApproachSpeed = Speed(contact.Up);

    const Suspension& suspension = wheel.Suspension;
    // What is left before the bump stop, negative beyond it. With a suspension distance of 0.3 and
    // a radius of 0.4, a hit at 0.6 leaves 0.2 and a compression of 0.1; a hit at 0.35 gives -0.05
    // and the full 0.3.
    const float travelLeft = ground.Distance - wheel.Radius;
    wheel._compression = suspension.Distance - Math::Max(travelLeft, 0.f);
    contact.SpringImpulse = suspension.Spring * wheel._compression * StepTime;
    // What the impulse loses per m/s away from the ground at the end of the step: the spring will
    // have lengthened by that speed times the step, and the damper resists it.
    contact.SpringSlope = (suspension.Spring * StepTime + suspension.Damper) * StepTime;
    // With travel left, the wheel may close just that much in the step: 0.02 m in 0.02 s allows -1
    // m/s. Beyond the stop it must move out: 0.05 m asks for 0.5 m/s, while 0.1 m would ask for 1
    // and is held to 0.8.
    contact.StopSpeed =
        travelLeft > 0.f ? -travelLeft / StepTime : Math::Min(-travelLeft * StopRecovery / StepTime, MaxStopSpeed);

    // Up to the extremum the curve acts as the line from the origin to last step's point on it.
    const auto gripOf = [](const WheelFrictionCurve& curve, float slip, float speed) {
        constexpr float LeastSlip = 1e-3f;
        // With the extremum at 0.4, a slip of 0.1 takes its slope at 0.1 and its limit at the
        // peak. A slip of 0.8 takes its slope at 0.4 and its limit from the curve at 0.8. The
        // least slip avoids a division by zero when there was no slip or no earlier hit.
        const float rising = Math::Max(Math::Min(std::abs(slip), curve.ExtremumSlip), LeastSlip);
        return Grip{curve.Evaluate(rising) / (rising * Math::Max(speed, RigidSpeed)),
                    curve.Evaluate(Math::Max(std::abs(slip), curve.ExtremumSlip))};
    };
    // Without this step's gravity, or a parked wheel would count as rolling, and creep.
    const Vec3 rolling = FromBullet(body.VelocityBeforeStepAt(ToBullet(ground.Point))) - groundVelocity;
    const Vec2 along{Dot(rolling, contact.Side.Direction), Dot(rolling, forward)};
    // The wheel still holds last step's hit here, because Finish replaces it only after Solve.
    contact.ForwardGrip = gripOf(wheel.ForwardFriction, wheel._hit ? wheel._hit->ForwardSlip : 0.f, std::abs(along.y));
    contact.SideGrip = gripOf(wheel.SidewaysFriction, wheel._hit ? wheel._hit->SidewaysSlip : 0.f, along.Length());

    contact.InverseInertia = InverseInertiaOf(wheel);
    contact.FreeSpin = DrivenSpin(wheel, wheel._spin);
    contact.BrakeImpulse = wheel._brakeTorque * StepTime;
    _contacts.push_back(contact);
}

void WheelSolver::Solve() {
    if (_contacts.empty()) return;
    for (Contact& contact : _contacts) {
        // Starting from last step's impulses leaves the passes little to correct. The order of
        // side, up, forward must match the one that Finish stores.
        const Vec3 guess = contact.Wheel->_impulse;
        SetImpulse(contact.Side, guess.x);
        SetImpulse(contact.Up, guess.y);
        SetImpulse(contact.Forward, guess.z);
    }

    // The first wheel in contact sets the number of passes for the whole body. A setting of zero
    // still gives one pass.
    const WheelCollider& first = *_contacts.front().Wheel;
    const float speed = _velocity.Length();
    const int passes =
        Math::Clamp(speed < first._substepSpeed ? first._substepsBelow : first._substepsAbove, 1, MaxPasses);
    for (int pass = 0; pass < passes; ++pass) {
        float change = 0.f;
        // The load comes first, because both tyre rows scale their slope and limit by the impulse
        // of the suspension.
        for (Contact& contact : _contacts) change = Math::Max(change, SolveSuspension(contact));
        for (Contact& contact : _contacts) change = Math::Max(change, SolveForward(contact));
        for (Contact& contact : _contacts) change = Math::Max(change, SolveSideways(contact));
        if (change < SettledSpeed + SettledShare * speed) break;
    }
}

float WheelSolver::SpringImpulse(const Contact& contact, float unpushed) const {
    // The impulse P must equal SpringImpulse - SpringSlope * v, where v is the final speed,
    // unpushed + P * InverseMass. Solving that for P gives this quotient, which stays stable with
    // stiff springs.
    return (contact.SpringImpulse - contact.SpringSlope * unpushed) /
           (1.f + contact.SpringSlope * contact.Up.InverseMass);
}

float WheelSolver::SolveSuspension(Contact& contact) {
    Row& row = contact.Up;
    // The speed without this row's own impulse. Each pass works out the whole impulse anew from
    // it, while the effect of the other rows and wheels stays in.
    const float unpushed = Speed(row) - row.Impulse * row.InverseMass;
    const float spring = Math::Max(SpringImpulse(contact, unpushed), 0.f);
    // The impulse that lifts the speed to just StopSpeed. It is negative when the wheel is already
    // slow enough, and then the spring alone counts. As the spring is held at zero or above, the
    // ground never pulls.
    const float bumpStop = (contact.StopSpeed - unpushed) / row.InverseMass;
    contact.StopImpulse = Math::Max(bumpStop - spring, 0.f);
    return SetImpulse(row, Math::Max(spring, bumpStop));
}

// The tyre and the brake are solved in one go: the wheel is so light beside the body that taking turns would
// need hundreds of passes.
float WheelSolver::SolveForward(Contact& contact) {
    Row& row = contact.Forward;
    const float radius = contact.Wheel->Radius;
    const float slope = contact.ForwardGrip.Slope * contact.Up.Impulse,
                limit = contact.ForwardGrip.Limit * contact.Up.Impulse;
    const float unpushed = Speed(row) - row.Impulse * row.InverseMass;
    const auto tyreImpulse = [&](float spin, float inverseInertia) {
        // The tyre's impulse speeds up the body and slows the wheel, so both give way to it. Their
        // sum in the divisor takes the slip at the end of the step, after both have changed.
        const float inverseMass = row.InverseMass + radius * radius * inverseInertia;
        return Math::Clamp(slope * (spin * radius - unpushed) / (1.f + slope * inverseMass), -limit, limit);
    };

    // A locked wheel has no spin and does not yield to the tyre, hence the zero inverse inertia.
    const float whenLocked = tyreImpulse(0.f, 0.f);
    // The brake impulse that would leave the spin at exactly zero. With a free spin of 10, an
    // inverse inertia of 1, a radius of 0.3 and a tyre impulse of -20, it is -6 - 10 = -16. A
    // brake of 20 locks the wheel; a brake of 5 takes the spin from 10 to 5 before the tyre acts.
    const float brakeToLock = whenLocked * radius - contact.FreeSpin / contact.InverseInertia;
    if (std::abs(brakeToLock) <= contact.BrakeImpulse) {
        contact.Spin = 0.f;
        return SetImpulse(row, whenLocked);
    }
    const float braked = contact.FreeSpin + std::copysign(contact.BrakeImpulse, brakeToLock) * contact.InverseInertia;
    const float impulse = tyreImpulse(braked, contact.InverseInertia);
    contact.Spin = braked - impulse * radius * contact.InverseInertia;
    return SetImpulse(row, impulse);
}

float WheelSolver::SolveSideways(Contact& contact) {
    Row& row = contact.Side;
    const float slope = contact.SideGrip.Slope * contact.Up.Impulse,
                limit = contact.SideGrip.Limit * contact.Up.Impulse;
    const float unpushed = Speed(row) - row.Impulse * row.InverseMass;
    // If slope times inverse mass is 4, the sliding speed drops to a fifth within the limit. Near
    // standstill the slope is far steeper and almost nothing is left.
    return SetImpulse(row, Math::Clamp(-slope * unpushed / (1.f + slope * row.InverseMass), -limit, limit));
}

void WheelSolver::Finish(const Contact& contact, const BodyActor& body) {
    WheelCollider& wheel = *contact.Wheel;
    const float ahead = Speed(contact.Forward), aside = Speed(contact.Side), tread = contact.Spin * wheel.Radius;
    // The faster of tread and ground gives the sign, so driving counts as positive slip and
    // braking as negative in reverse as well. At -10 m/s with the tread at -12, the slip is +0.2.
    const float heading = Math::Sign(std::abs(ahead) > std::abs(tread) ? ahead : tread);
    const float forwardSlip = heading * (tread - ahead) / Math::Max(std::abs(ahead), CalmSpeed);
    const float sidewaysSlip = aside / Math::Max(Vec2{ahead, aside}.Length(), CalmSpeed);

    // The other wheels pushed this point too, so the bump stop is given its share of the speed that all of them
    // took. It met the body within the step, while the travel that was left closed.
    const Row& up = contact.Up;
    // StopImpulse is above zero only if the bump stop set the row's impulse, which is then
    // positive, so the division holds.
    const float stopTook = contact.StopImpulse > 0.f
                               ? Math::Max(Speed(up) - contact.ApproachSpeed, 0.f) * contact.StopImpulse / up.Impulse
                               : 0.f;
    // Approaching at 3 m/s with 0.02 m left, StopSpeed is -1. If the stop alone slows the body to
    // that, it took 2, and the full 3 is reported. A positive StopSpeed is the push back out and
    // is taken off.
    const float stopSpeed = stopTook > 0.f ? Math::Max(stopTook - contact.StopSpeed, 0.f) : 0.f;

    wheel._spin = contact.Spin;
    wheel._impulse = {contact.Side.Impulse, contact.Up.Impulse, contact.Forward.Impulse};
    // The compression is carried on to the end of the step, as the body will move by the solved
    // speed.
    wheel._compression = Math::Clamp(wheel._compression - Speed(contact.Up) * StepTime, 0.f, wheel.Suspension.Distance);
    wheel._hit = WheelHit{contact.Ground.Collider,
                          contact.Ground.Point,
                          contact.Ground.Normal,
                          contact.Forward.Direction,
                          contact.Side.Direction,
                          contact.Up.Impulse / StepTime,
                          Math::Clamp(forwardSlip, -1.f, 1.f),
                          sidewaysSlip,
                          contact.StopImpulse,
                          stopSpeed};

    if (!contact.GroundBody || !contact.GroundBody->IsDynamic()) return;
    // The wheel took the ground to be immovable, so a light body gets only a share of the answer.
    const float share = Math::Min(contact.GroundBody->Owner.Mass() / body.Owner.Mass(), 1.f);
    Vec3 impulse;
    for (const Row* row : {&contact.Up, &contact.Forward, &contact.Side}) impulse -= row->Direction * row->Impulse;
    btRigidBody& ground = contact.GroundBody->Body();
    // An impulse does not wake a body in Bullet, and a sleeping one would not move.
    if (!ground.isActive()) ground.activate();
    ground.applyImpulse(ToBullet(impulse * share), ToBullet(contact.Ground.Point) - ground.getCenterOfMassPosition());
}

float WheelSolver::Speed(const Row& row) const {
    return Dot(_velocity, row.Direction) + Dot(_angularVelocity, row.Lever) - row.GroundSpeed;
}

// Takes the row's new total, not an addition. Only the difference reaches the velocities, so the
// passes do not pile up and the next row sees the result at once.
float WheelSolver::SetImpulse(Row& row, float impulse) {
    const float change = impulse - row.Impulse;
    row.Impulse = impulse;
    _velocity += row.Direction * (change * _inverseMass);
    _angularVelocity += row.Turn * change;
    return std::abs(change) * row.InverseMass;
}
