#include "engine/physics/bullet/Tunnelling.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/bullet/BodyActor.h"
#include "engine/physics/bullet/Fixture.h"
#include "engine/physics/bullet/JointLink.h"
#include "engine/physics/bullet/Simulation.h"

namespace {

/// Shorter moves in one step are left to ordinary contacts, in metres.
constexpr float SafeTravel = 0.1f;
/// How deep a body that is set back still ends up, so that the contact is certain.
constexpr float LandingDepth = 0.01f;
constexpr float ToleratedDepth = 0.04f;

btVector3 Travel(BodyActor* body) {
    return body ? body->Body().getLinearVelocity() * Time::Step + body->Setback : btVector3(0, 0, 0);
}

btVector3 TravelAt(BodyActor* body, const btVector3& point) {
    if (!body) return {0, 0, 0};
    const btRigidBody& rigid = body->Body();
    return Travel(body) + rigid.getAngularVelocity().cross(point - rigid.getCenterOfMassPosition()) * Time::Step;
}

/// A body with all the dynamic ones that are jointed to it. They are set back together, or the joints would tear.
class Assembly {
public:
    explicit Assembly(BodyActor* body) {
        Add(body);
        for (size_t i = 0; i < _members.size(); ++i)
            for (const JointLink* joint : _members[i]->Joints) Add(joint->OtherEnd(*_members[i]));
    }

    bool Contains(const BodyActor* body) const { return std::ranges::count(_members, body) > 0; }
    float InverseMass() const { return _members.empty() ? 0.f : 1.f / _mass; }

    void SetBack(const btVector3& move) const {
        for (BodyActor* member : _members) {
            member->Setback += move * member->Body().getLinearFactor();
            member->Wake();
        }
    }

private:
    void Add(BodyActor* body) {
        if (!body || !body->IsDynamic() || Contains(body)) return;
        _members.push_back(body);
        _mass += body->Owner.Mass();
    }

    std::vector<BodyActor*> _members;
    float _mass = 0.f;
};

std::optional<SweepHit> FirstHit(const Actor& mover, const btVector3& travel, const Actor& target) {
    const btBroadphaseProxy& proxy = *target.Object().getBroadphaseHandle();
    std::optional<SweepHit> first;
    for (const Fixture* moving : mover.Fixtures()) {
        const PlacedShape shape = moving->Placed();
        if (!shape.Bounds().Swept(travel).Overlaps({proxy.m_aabbMin, proxy.m_aabbMax})) continue;
        for (const Fixture* standing : target.Fixtures()) {
            const std::optional<SweepHit> hit = ShapeTests::Sweep(shape, travel, standing->Placed());
            if (hit && (!first || hit->Fraction < first->Fraction)) first = hit;
        }
    }
    return first;
}

void KeepApart(BodyActor& mover, Actor& target) {
    BodyActor* const other = target.AsBody();
    const btVector3 travel = Travel(&mover) - Travel(other);
    if (travel.length2() < SafeTravel * SafeTravel || !mover.Object().checkCollideWith(&target.Object())) return;
    const std::optional<SweepHit> hit = FirstHit(mover, travel, target);
    if (!hit) return;

    // A body that pivots on a corner approaches with its centre but not with that corner.
    const float approach = -travel.dot(hit->Normal);
    const float approachOfPoint = (TravelAt(other, hit->Point) - TravelAt(&mover, hit->Point)).dot(hit->Normal);
    const float depth = btMin(approach, approachOfPoint) - approach * hit->Fraction;
    if (depth < ToleratedDepth) return;

    const Assembly movers(&mover), others(other);
    if (movers.Contains(other)) return;
    const btVector3 push = hit->Normal * ((depth - LandingDepth) / (movers.InverseMass() + others.InverseMass()));
    movers.SetBack(push * movers.InverseMass());
    others.SetBack(-push * others.InverseMass());
}

/// How little an actor gives way.
enum class Firmness { Dynamic, Kinematic, Scenery };

Firmness FirmnessOf(Actor& actor) {
    if (!actor.AsBody()) return Firmness::Scenery;
    return actor.AsBody()->IsDynamic() ? Firmness::Dynamic : Firmness::Kinematic;
}

/// The solver parts overlapping bodies by moving them, and in a heap their pushes add up: a light body squeezed by
/// heavy ones would be shoved deep into the ground below it in one step, and out through its far side. The ground
/// never gives way, so whatever of the push leads into scenery that the body touches is taken back.
void HoldPushesAtScenery(Simulation& simulation) {
    btCollisionDispatcher& dispatcher = simulation.Dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        Actor &a = Actor::Of(*manifold.getBody0()), &b = Actor::Of(*manifold.getBody1());
        // Bullet's normal leads out of the second body.
        const bool sceneryIsB = FirmnessOf(b) == Firmness::Scenery;
        BodyActor* const body = sceneryIsB ? a.AsBody() : b.AsBody();
        if (!body || !body->IsDynamic() || !body->IsAwake() || FirmnessOf(sceneryIsB ? b : a) != Firmness::Scenery)
            continue;
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            const btVector3& normal = manifold.getContactPoint(point).m_normalWorldOnB;
            const btVector3 outOfScenery = sceneryIsB ? normal : -normal;
            const float inwards = (body->SolverPush() + body->Setback).dot(outOfScenery);
            if (inwards < 0.f) body->Setback -= outOfScenery * inwards * body->Body().getLinearFactor();
        }
    }
}

} // namespace

// The firmest have the last word, so that nothing is pushed through the ground.
void Tunnelling::Prevent(Simulation& simulation) {
    HoldPushesAtScenery(simulation);
    for (const Firmness firmness : {Firmness::Dynamic, Firmness::Kinematic, Firmness::Scenery}) {
        simulation.ForEachPair([firmness](Actor& a, Actor& b) {
            if (a.IsTrigger() || b.IsTrigger()) return;
            if (FirmnessOf(a) == Firmness::Dynamic && FirmnessOf(b) == firmness) KeepApart(*a.AsBody(), b);
            else if (FirmnessOf(b) == Firmness::Dynamic && FirmnessOf(a) == firmness) KeepApart(*b.AsBody(), a);
        });
    }
}
