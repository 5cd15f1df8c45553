/*
 * Holds the Bullet objects of one physics world and offers the stages of a step as separate calls:
 * contacts, velocities, sleep. The queries go straight to the broadphase, so they compare bounds
 * and not shapes, and turn each proxy they meet into its Actor. Exact shape tests are left to the
 * caller.
 */
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/bullet/Actor.h"

/// Bullet's world, opened up into the stages of a step. Forces and motion are integrated by the actors.
class Simulation {
public:
    Simulation();

    // The world keeps pointers to the members declared before it. Members are built in this order
    // and destroyed in reverse, so the world has to stay last.
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;

    btDiscreteDynamicsWorld& World() { return _world; }
    // The object must already be in the world, because it has no broadphase handle before that.
    void SetBounds(btCollisionObject& object, const Aabb& bounds) {
        Broadphase.setAabb(object.getBroadphaseHandle(), bounds.Min, bounds.Max, &Dispatcher);
    }
    /// Drops the object's cached contacts, which name shapes that are gone.
    void ForgetContacts(btCollisionObject& object);

    void FindContacts();
    void SolveVelocities();
    void UpdateSleep();

    template <class Visit> void ForEachActorIn(const Aabb& region, Visit visit) {
        Visitor<btBroadphaseAabbCallback, Visit> visitor(visit);
        Broadphase.aabbTest(region.Min, region.Max, visitor);
    }

    template <class Visit> void ForEachActorAlong(const Ray& ray, float length, Visit visit) {
        Visitor<btBroadphaseRayCallback, Visit> visitor(visit);
        // Bullet's ray test also reads the inverse direction and the length limit from the
        // callback, so it is aimed before the call.
        Aim(visitor, ray, length);
        Broadphase.rayTest(ToBullet(ray.Origin), ToBullet(ray.PointAt(length)), visitor);
    }

    /// The pairs whose bounds overlap, or did until lately.
    template <class Visit> void ForEachPair(Visit visit) {
        // This is the pair cache's live array, so a visitor must not add or remove pairs.
        const btBroadphasePairArray& pairs = Broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) visit(Actor::Of(*pairs[i].m_pProxy0), Actor::Of(*pairs[i].m_pProxy1));
    }

private:
    template <class Callback, class Visit> struct Visitor final : Callback {
        Visit& OnActor;

        explicit Visitor(Visit& onActor) : OnActor(onActor) {}
        bool process(const btBroadphaseProxy* proxy) override {
            OnActor(Actor::Of(*proxy));
            return true;
        }
    };

    // Bullet keeps these two stages protected. They become callable here, while World() still
    // gives out the plain type.
    struct OpenWorld final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        using btDiscreteDynamicsWorld::calculateSimulationIslands;
        using btDiscreteDynamicsWorld::updateActivationState;
    };

    static void Aim(btBroadphaseRayCallback& callback, const Ray& ray, float length);

    btSequentialImpulseConstraintSolver _solver;
    OpenWorld _world{&Dispatcher, &Broadphase, &_solver, &Configuration};
};
