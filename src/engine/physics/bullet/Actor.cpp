/*
 * Gives a collider that stands alone its own Bullet object and a broad-phase entry, whose group
 * and mask decide what it pairs with. A `LoneActor` creates the proxy when built and destroys it
 * at its end; `MoveTo` keeps pose, `_bounds` and proxy in step. At each of these points a solid
 * one wakes the bodies near its bounds, as they may rest on it or be in its way.
 */
#include "engine/physics/bullet/Actor.h"

#include "engine/physics/bullet/Fixture.h"
#include "engine/physics/bullet/PhysicsWorld.h"

// Bullet's default filter pairs two objects only if each mask holds the other's group, so the
// masks must agree both ways. Kinematic and scenery leave each other out; dynamic meets every
// kind.
PairFilter PairFilter::Of(Kind kind) {
    constexpr int AnyTrigger = FixedTrigger | MovingTrigger;
    switch (kind) {
    case Scenery: return {kind, Dynamic | MovingTrigger};
    case Kinematic: return {kind, Dynamic | AnyTrigger};
    case FixedTrigger: return {kind, Dynamic | Kinematic | MovingTrigger};
    case Dynamic:
    case MovingTrigger: break;
    }
    return {kind, Scenery | Kinematic | Dynamic | AnyTrigger};
}

LoneActor::LoneActor(Fixture& fixture, const btTransform& pose, bool setsOffTriggers)
    : _world(Subsystem::Get<PhysicsWorld>()) {
    const bool trigger = fixture.Owner.IsTrigger();
    btCollisionShape& geometry = fixture.GetShape().Geometry();
    _fixtures = {&fixture};
    fixture.Slot = 0;
    _object.setUserPointer(static_cast<Actor*>(this));
    _object.setCollisionShape(&geometry);
    _object.setWorldTransform(pose);
    _object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    _object.forceActivationState(ISLAND_SLEEPING);
    _bounds = BoundsOf(geometry, pose);

    // A solid that sets off triggers goes in as Kinematic, because Scenery does not pair with
    // fixed triggers.
    const PairFilter filter =
        PairFilter::Of(trigger ? (setsOffTriggers ? PairFilter::MovingTrigger : PairFilter::FixedTrigger)
                               : (setsOffTriggers ? PairFilter::Kinematic : PairFilter::Scenery));
    Simulation& simulation = _world.GetSimulation();
    _object.setBroadphaseHandle(simulation.Broadphase.createProxy(_bounds.Min, _bounds.Max, geometry.getShapeType(),
                                                                  &_object, filter.Group, filter.Mask,
                                                                  &simulation.Dispatcher));
    WakeNeighbours();
}

LoneActor::~LoneActor() {
    Simulation& simulation = _world.GetSimulation();
    simulation.Broadphase.destroyProxy(_object.getBroadphaseHandle(), &simulation.Dispatcher);
    WakeNeighbours();
}

Component& LoneActor::Source() const { return _fixtures.front()->Owner; }

void LoneActor::MoveTo(const btTransform& pose) {
    if (pose == _object.getWorldTransform()) return;
    // Bodies at the old place may lose their support, so they wake before the bounds are replaced;
    // the second call wakes those at the new place.
    WakeNeighbours();
    _object.setWorldTransform(pose);
    _bounds = BoundsOf(*_object.getCollisionShape(), pose);
    _world.GetSimulation().SetBounds(_object, _bounds);
    WakeNeighbours();
}

void LoneActor::WakeNeighbours() const {
    if (!IsTrigger()) _world.WakeBodiesNear(_bounds);
}
