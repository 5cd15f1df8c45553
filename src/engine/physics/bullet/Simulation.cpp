/*
 * Sets up the Bullet world and exposes its step as separate phases, so that the caller can do its
 * own work between them. FindContacts comes first, SolveVelocities uses its contacts, and
 * UpdateSleep ends the step. Solver and contact dispatch share the fixed Time::Step.
 */
#include "engine/physics/bullet/Simulation.h"

#include "engine/core/Time.h"
#include "engine/physics/bullet/ContactFinding.h"

namespace {

constexpr float SecondsToSleep = 1.f;
constexpr int SolverPasses = 12;
/// Slower impacts do not bounce, in m/s.
constexpr float BounceThreshold = 1.5f;

} // namespace

Simulation::Simulation() {
    ContactFinding::Install(Dispatcher);
    // A global of Bullet, so it holds for every world in the process.
    gDeactivationTime = SecondsToSleep;
    _world.setGravity({0, 0, 0});
    _world.getDispatchInfo().m_timeStep = Time::Step;
    btContactSolverInfo& solver = _world.getSolverInfo();
    solver.m_timeStep = Time::Step;
    solver.m_numIterations = SolverPasses;
    solver.m_restitutionVelocityThreshold = BounceThreshold;
    solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void Simulation::ForgetContacts(btCollisionObject& object) {
    // The pairs stay but lose their cached contact data, which the next dispatch builds anew.
    Broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &Dispatcher);
}

void Simulation::FindContacts() {
    // Reads the bounds as they are, so they must be updated beforehand.
    Broadphase.calculateOverlappingPairs(&Dispatcher);
    Dispatcher.dispatchAllCollisionPairs(Broadphase.getOverlappingPairCache(), _world.getDispatchInfo(), &Dispatcher);
}

void Simulation::SolveVelocities() {
    // The solver works island by island and needs them rebuilt from the current contacts.
    _world.calculateSimulationIslands();
    _world.solveConstraints(_world.getSolverInfo());
}

void Simulation::UpdateSleep() { _world.updateActivationState(Time::Step); }

void Simulation::Aim(btBroadphaseRayCallback& callback, const Ray& ray, float length) {
    for (int axis = 0; axis < 3; ++axis) {
        // Straight down, (0,-1,0) gives -1 and a set sign for y, and a huge value instead of a
        // division by zero for x and z.
        const float inverse = ray.Direction[axis] == 0.f ? BT_LARGE_FLOAT : 1.f / ray.Direction[axis];
        callback.m_rayDirectionInverse[axis] = inverse;
        callback.m_signs[axis] = inverse < 0.f;
    }
    callback.m_lambda_max = length;
}
