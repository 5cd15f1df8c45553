#pragma once

#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/physics/bullet/Convert.h"

class BodyActor;
class Fixture;
class Simulation;
class WheelCollider;

/// Works out the suspension and tyre forces of all the wheels of one body together. Forces computed from the slip
/// blow up at 50 steps a second, so each is a soft constraint on the velocity at the end of the step instead, and
/// its impulse is clamped to what the friction curve allows. At standstill the constraints turn rigid, and hold.
class WheelSolver {
public:
    explicit WheelSolver(Simulation& simulation) : _simulation(simulation) {}

    void Step(BodyActor& body);

private:
    struct Probe {
        WheelCollider* Wheel;
        Ray Down;
        Vec3 Axle;
        float Length;
    };

    /// One direction in which a contact pushes the body.
    struct Row {
        Vec3 Direction, Lever, Turn; ///< `Turn` is the angular velocity that a unit impulse gives.
        float InverseMass, GroundSpeed;
        float Impulse = 0.f;
    };

    /// A friction curve at last step's slip, in impulses per unit of load impulse.
    struct Grip {
        float Slope; ///< Per m/s of sliding.
        float Limit;
    };

    struct Contact {
        WheelCollider* Wheel;
        RaycastHit Ground;
        BodyActor* GroundBody;
        Row Up, Forward, Side;
        Grip ForwardGrip, SideGrip;
        float SpringImpulse, SpringSlope;
        float StopSpeed;     ///< The lowest speed away from the ground that the bump stop allows.
        float ApproachSpeed; ///< Away from the ground, before any wheel pushed.
        float StopImpulse;   ///< What the bump stop adds to the spring's, in the last pass.
        float FreeSpin, Spin, InverseInertia, BrakeImpulse;
    };

    void FindGround(BodyActor& body);
    void AddContact(const BodyActor& body, const Probe& probe, const RaycastHit& ground, BodyActor* groundBody);
    Row MakeRow(Vec3 direction, Vec3 arm, Vec3 groundVelocity) const;
    void Solve();
    float SolveSuspension(Contact& contact);
    float SpringImpulse(const Contact& contact, float unpushed) const;
    float SolveForward(Contact& contact);
    float SolveSideways(Contact& contact);
    void Finish(const Contact& contact, const BodyActor& body);
    static void SpinInTheAir(WheelCollider& wheel);

    float Speed(const Row& row) const;
    /// Gives the change of speed.
    float SetImpulse(Row& row, float impulse);

    Simulation& _simulation;
    std::vector<Probe> _probes;
    std::vector<const Fixture*> _nearby;
    std::vector<Contact> _contacts;

    // The body that is being solved.
    Vec3 _center, _velocity, _angularVelocity;
    float _inverseMass = 0.f;
    btMatrix3x3 _inverseInertia;
};
