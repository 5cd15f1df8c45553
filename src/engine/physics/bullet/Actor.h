#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/bullet/Convert.h"

class BodyActor;
class Component;
class Fixture;
class PhysicsWorld;

/// Decides which actors the broad phase pairs up.
struct PairFilter {
    enum Kind : int { Scenery = 1, Kinematic = 2, Dynamic = 4, FixedTrigger = 8, MovingTrigger = 16 };

    int Group, Mask;

    static PairFilter Of(Kind kind);
};

/// One object of Bullet's: a body with its solid colliders, or a collider that stands alone.
class Actor {
public:
    virtual ~Actor() = default;

    static Actor& Of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }
    static Actor& Of(const btBroadphaseProxy& proxy) {
        return Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }

    virtual const btCollisionObject& Object() const = 0;
    /// The body, or else the collider. It names the actor in reports.
    virtual Component& Source() const = 0;
    virtual BodyActor* AsBody() { return nullptr; }

    const std::vector<Fixture*>& Fixtures() const { return _fixtures; }
    bool IsTrigger() const { return !Object().hasContactResponse(); }

protected:
    std::vector<Fixture*> _fixtures;
};

/// A piece of scenery or a trigger. It is known to the broad phase alone, so that no step ever walks over it.
class LoneActor final : public Actor {
public:
    LoneActor(Fixture& fixture, const btTransform& pose, bool setsOffTriggers);
    ~LoneActor() override;

    const btCollisionObject& Object() const override { return _object; }
    Component& Source() const override;
    void MoveTo(const btTransform& pose);

private:
    void WakeNeighbours() const;

    PhysicsWorld& _world;
    btCollisionObject _object;
    Aabb _bounds;
};
