/*
 * Install hooks this code into a dispatcher, and from then on Bullet calls it for pairs of
 * colliders. The near callback first drops pairs with a trigger in them. For the shape types in
 * Install's table, the patch algorithm then fills the pair's manifold, if need be with a second,
 * probing pass. As points enter the manifold, OnContactAdded gives them fixture slots and blended
 * material values, and turns contacts with terrain upright. The algorithms share one depth solver
 * and one factory, both of which must outlive the dispatcher's use of them.
 */
#include "engine/physics/bullet/ContactFinding.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

#include "engine/physics/bullet/Actor.h"
#include "engine/physics/bullet/Fixture.h"

namespace {

using Wrapper = btCollisionObjectWrapper;

constexpr int PatchProbes = 4;
// From this many points on, a patch counts as whole and is not probed.
constexpr int PointsOfAPatch = 3;

btGjkEpaPenetrationDepthSolver depthSolver;

PlacedShape Placed(const Wrapper& wrapper) { return {*wrapper.getCollisionShape(), wrapper.getWorldTransform()}; }

bool IsSphere(const Wrapper& wrapper) { return wrapper.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE; }

class PatchAlgorithm final : public btConvexConvexAlgorithm {
public:
    // With zero probes the inherited pass looks for one point, the cheap case for shapes that are
    // still apart.
    PatchAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const Wrapper* a, const Wrapper* b)
        : btConvexConvexAlgorithm(info.m_manifold, info, a, b, &depthSolver, 0, 0) {}

    // At most one side is swapped for an excerpt, and a's comes first if both qualify. The new
    // wrapper names the old one as its parent and keeps its collision object, so FixtureOf can
    // still climb to the fixture. The excerpt must live until FindPatch returns, as the wrapper
    // points at its box.
    void processCollision(const Wrapper* a, const Wrapper* b, const btDispatcherInfo& info,
                          btManifoldResult* result) override {
        if (const auto partOfA = BoxExcerpt::Of(Placed(*a), Placed(*b).Bounds())) {
            const Wrapper part(a, &partOfA->Box, a->getCollisionObject(), partOfA->Pose, a->m_partId, a->m_index);
            FindPatch(&part, b, info, result);
        } else if (const auto partOfB = BoxExcerpt::Of(Placed(*b), Placed(*a).Bounds())) {
            const Wrapper part(b, &partOfB->Box, b->getCollisionObject(), partOfB->Pose, b->m_partId, b->m_index);
            FindPatch(a, &part, info, result);
        } else {
            FindPatch(a, b, info, result);
        }
    }

private:
    // Bullet finds one point a step, on which a car that meets a wall squarely would spin away. Probing for the
    // rest of the patch is slow, so it waits until the shapes touch.
    void FindPatch(const Wrapper* a, const Wrapper* b, const btDispatcherInfo& info, btManifoldResult* result) {
        btConvexConvexAlgorithm::processCollision(a, b, info, result);
        // Bullet's pass sets the manifold on the result, so it is read after that pass and not
        // before.
        btPersistentManifold* manifold = result->getPersistentManifold();
        const int points = manifold->getNumContacts();
        // A sphere meets a convex shape in a single point, so probing could add nothing.
        const bool onePointOnly = IsSphere(*a) || IsSphere(*b);
        if (points == 0 || points >= PointsOfAPatch || onePointOnly) return;
        // This temporary algorithm is handed the existing manifold. It therefore adds to the
        // points already found, and does not release the manifold when it goes out of scope. One
        // or two points lead here; none, or three and more, have returned above.
        btConvexConvexAlgorithm probing(manifold, {m_dispatcher, 0}, a, b, &depthSolver, PatchProbes,
                                        MANIFOLD_CACHE_SIZE);
        probing.processCollision(a, b, info, result);
    }
};
// The pool's blocks are sized for Bullet's own algorithms, so the class can take no fields of its
// own.
static_assert(sizeof(PatchAlgorithm) == sizeof(btConvexConvexAlgorithm), "it must fit Bullet's pool");

struct PatchFactory final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info, const Wrapper* a,
                                                   const Wrapper* b) override {
        return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(PatchAlgorithm))) PatchAlgorithm(info, a, b);
    }
} patchFactory;

// A triangle or a box excerpt has no user pointer, so this climbs to the shape that Fixture::Join
// marked. Some wrapper up the chain must carry the pointer, since the loop has no other end.
const Fixture& FixtureOf(const Wrapper* wrapper) {
    while (!wrapper->getCollisionShape()->getUserPointer()) wrapper = wrapper->m_parent;
    return *static_cast<const Fixture*>(wrapper->getCollisionShape()->getUserPointer());
}

// The parent is read after the triangle test has passed, because a wrapper at the top of its chain
// has none.
bool IsTerrain(const Wrapper& side) {
    return side.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE &&
           side.m_parent->getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
}

// Terrain only ever pushes upwards: the edges between its triangles must not catch what slides over them, and a
// piece that is more than half way through must not be helped out underneath.
void StandOnTerrain(btManifoldPoint& point, const Wrapper& a, const Wrapper& b) {
    const bool terrainIsB = IsTerrain(b);
    const Wrapper &terrain = terrainIsB ? b : a, &piece = terrainIsB ? a : b;
    // These are references into the point, so assigning to them below moves the contact itself.
    btVector3& onPiece = terrainIsB ? point.m_positionWorldOnA : point.m_positionWorldOnB;
    btVector3& onTerrain = terrainIsB ? point.m_positionWorldOnB : point.m_positionWorldOnA;

    btVector3 up;
    static_cast<const btTriangleShape*>(terrain.getCollisionShape())->calcNormal(up);
    up = terrain.getWorldTransform().getBasis() * up;
    // Bullet's normal points from B towards A, so it is up when the terrain is B and down when it
    // is A.
    const btVector3 normal = terrainIsB ? up : -up;
    // An opposed normal means that Bullet would push the piece out underneath. Its point is then
    // replaced by the piece's lowest one, measured against the triangle's normal. Multiplying a
    // vector by the basis from the left turns it into the piece's own space.
    if (normal.dot(point.m_normalWorldOnB) < 0.f) {
        const btTransform& pose = piece.getWorldTransform();
        const auto& convex = *static_cast<const btConvexShape*>(piece.getCollisionShape());
        onPiece = pose(convex.localGetSupportingVertex(-up * pose.getBasis()));
    }
    point.m_normalWorldOnB = normal;
    // The gap is measured anew along the normal. A piece point 0.02 below the triangle's plane
    // gives -0.02, and the terrain point then lands 0.02 above it, on the plane.
    point.m_distance1 = (onPiece - onTerrain).dot(up);
    onTerrain = onPiece - up * point.m_distance1;
    // Bullet recomputes the world positions from these local points when it refreshes a manifold,
    // so stale ones would undo the change.
    point.m_localPointA = a.getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnA);
    point.m_localPointB = b.getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnB);
}

bool OnContactAdded(btManifoldPoint& point, const Wrapper* a, int, int, const Wrapper* b, int, int) {
    const Fixture &fixtureA = FixtureOf(a), &fixtureB = FixtureOf(b);
    const PhysicsMaterial &materialA = fixtureA.Owner.Material(), &materialB = fixtureB.Owner.Material();
    // ContactReports uses these slots to find the two colliders again.
    point.m_index0 = fixtureA.Slot;
    point.m_index1 = fixtureB.Slot;
    // The mean replaces Bullet's product: 0.4 and 0.8 give 0.6 instead of 0.32.
    point.m_combinedFriction = 0.5f * (materialA.Friction + materialB.Friction);
    point.m_combinedRestitution = 0.5f * (materialA.Bounciness + materialB.Bounciness);
    if (IsTerrain(*a) || IsTerrain(*b)) StandOnTerrain(point, *a, *b);
    return true;
}

void CollideUnlessTrigger(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    constexpr int AnyTrigger = PairFilter::FixedTrigger | PairFilter::MovingTrigger;
    // Returning here leaves the pair without an algorithm, and so without contacts for the solver.
    // One trigger among the two is enough.
    if ((pair.m_pProxy0->m_collisionFilterGroup | pair.m_pProxy1->m_collisionFilterGroup) & AnyTrigger) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

} // namespace

void ContactFinding::Install(btCollisionDispatcher& dispatcher) {
    constexpr int Box = BOX_SHAPE_PROXYTYPE, Hull = CONVEX_HULL_SHAPE_PROXYTYPE, Triangle = TRIANGLE_SHAPE_PROXYTYPE;
    // Box against box is not listed, and keeps the algorithm that the dispatcher already has for
    // it.
    constexpr std::pair<int, int> Pairs[] = {{Hull, Hull},
                                             {Hull, Box},
                                             {Hull, Triangle},
                                             {Box, Triangle},
                                             {Box, SPHERE_SHAPE_PROXYTYPE},
                                             {Box, CAPSULE_SHAPE_PROXYTYPE}};
    // Bullet looks algorithms up by the ordered pair of types, so both orders are registered.
    for (const auto& [a, b] : Pairs) {
        dispatcher.registerCollisionCreateFunc(a, b, &patchFactory);
        dispatcher.registerCollisionCreateFunc(b, a, &patchFactory);
    }
    // Scaled to a shape's size, small limbs would keep losing their resting points, and twitch.
    dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() &
                                  ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    dispatcher.setNearCallback(CollideUnlessTrigger);
    // This hook is global to the process, not to the dispatcher. Bullet calls it for pairs in
    // which at least one object has the custom material callback flag.
    gContactAddedCallback = OnContactAdded;
}
