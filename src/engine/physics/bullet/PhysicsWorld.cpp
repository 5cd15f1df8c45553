/*
 * Runs the physics step and carries poses and events between the simulation and the scene. Scene
 * changes queue up as fixtures and bodies, and ApplyChanges empties both queues before the
 * simulation reads them. StepPhysics then simulates, gathers contacts and triggers, and runs hooks
 * last, when both reports are complete.
 */
#include "engine/physics/bullet/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/bullet/BodyActor.h"
#include "engine/physics/bullet/Fixture.h"
#include "engine/physics/bullet/JointLink.h"
#include "engine/physics/bullet/Notify.h"
#include "engine/physics/bullet/Tunnelling.h"

namespace {

/// How far below its colliders a vehicle's wheels may reach, in metres.
constexpr float WheelReach = 0.8f;

// Counts all ancestors, with or without a body; a root has depth 0.
int DepthOf(const BodyActor* body) {
    int depth = 0;
    for (const Transform* above = body->Owner.GetTransform().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

} // namespace

void PhysicsWorld::Add(BodyActor& body) {
    // Appended whatever its depth, so the order must be sorted again before poses are next
    // written.
    _bodies.push_back(&body);
    OnHierarchyChanged();
}

void PhysicsWorld::Remove(BodyActor& body) {
    std::erase(_bodies, &body);
    std::erase(_changedBodies, &body);
}

// Fixtures go first, since their changes are changes of their bodies.
void PhysicsWorld::ApplyChanges() {
    // This may queue bodies, as their loop has not begun, but neither list may grow during its own
    // loop.
    for (Fixture* fixture : _changedFixtures) fixture->ApplyChanges();
    _changedFixtures.clear();
    for (BodyActor* body : _changedBodies) body->ApplyChanges();
    _changedBodies.clear();
}

void PhysicsWorld::WakeBodiesNear(const Aabb& region) {
    // A region whose top is at y = 0 thus reaches up to 0.8, and finds a vehicle whose colliders
    // end at 0.5.
    _simulation.ForEachActorIn(region.Grown(WheelReach), [](Actor& actor) {
        if (BodyActor* body = actor.AsBody(); body && !body->IsAwake()) body->Wake();
    });
}

void PhysicsWorld::StepPhysics() {
    ApplyChanges();
    Simulate();
    _contacts.Gather(_simulation);
    ShowPoses(1.f);
    ApplyChanges();
    _triggers.Gather(_simulation);

    BreakOverloadedJoints();
    _contacts.Deliver();
    _triggers.Deliver();
}

void PhysicsWorld::Simulate() {
    // Each phase finishes for all bodies before the next starts. Bounds are swept before contacts
    // are sought, because pairs are found from the bounds.
    for (BodyActor* body : _bodies) body->BeginStep();
    for (JointLink* joint : _joints) joint->Update();
    for (BodyActor* body : _bodies) body->IntegrateForces();
    for (BodyActor* body : _bodies) _wheels.Step(*body);
    for (BodyActor* body : _bodies) body->SweepBounds();
    _simulation.FindContacts();
    _simulation.SolveVelocities();
    Tunnelling::Prevent(_simulation);
    for (BodyActor* body : _bodies) body->EndStep();
    _simulation.UpdateSleep();
}

void PhysicsWorld::AfterPhysics() { ShowPoses(Time::StepFraction()); }

void PhysicsWorld::ShowPoses(float fraction) {
    // A transform that was written since must be read before it is overwritten.
    if (!_changedBodies.empty()) ApplyChanges();
    if (!_parentsFirst) SortParentsFirst();
    _writingPoses = true;
    for (BodyActor* body : _bodies) body->Show(fraction);
    _writingPoses = false;
}

void PhysicsWorld::SortParentsFirst() {
    // Writing a parent after its child would carry the child off its own pose.
    std::ranges::stable_sort(_bodies, {}, DepthOf);
    _parentsFirst = true;
}

void PhysicsWorld::BreakOverloadedJoints() {
    // Collected first, because hooks and destruction can change the joint list.
    std::vector<std::pair<Ref<Joint>, float>> broken;
    for (const JointLink* link : _joints)
        if (const std::optional<float> force = link->BreakingForce()) broken.emplace_back(&link->Owner, *force);

    for (const auto& [joint, force] : broken) {
        // The hook of an earlier joint may have destroyed this one.
        if (!joint) continue;
        Notify(joint->Object(), "OnJointBreak", [force](Component& component) { component.OnJointBreak(force); });
        DestroyImmediate(joint);
    }
}
