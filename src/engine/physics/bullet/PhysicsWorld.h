#pragma once

#include "engine/physics/bullet/ContactReports.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/physics/bullet/TriggerReports.h"
#include "engine/physics/bullet/WheelSolver.h"
#include "engine/scene/Subsystem.h"

class JointLink;

/// Keeps the simulation in step with the scene, and takes physics' turns in the main loop.
class PhysicsWorld final : public Subsystem {
public:
    Simulation& GetSimulation() { return _simulation; }

    void Add(BodyActor& body);
    void Remove(BodyActor& body);
    void Add(JointLink& joint) { _joints.push_back(&joint); }
    void Remove(JointLink& joint) { std::erase(_joints, &joint); }
    void OnHierarchyChanged() { _parentsFirst = false; }

    void QueueChanges(Fixture& fixture) { _changedFixtures.push_back(&fixture); }
    void QueueChanges(BodyActor& body) { _changedBodies.push_back(&body); }
    void CancelChanges(Fixture& fixture) { std::erase(_changedFixtures, &fixture); }
    /// Brings the simulation up to date with all that the scene has changed.
    void ApplyChanges();
    /// Whether a transform that moves now is moved by physics itself.
    bool IsWritingPoses() const { return _writingPoses; }
    /// Also reaches vehicles that stand on something in the region with their wheels alone.
    void WakeBodiesNear(const Aabb& region);

    void BeforePhysicsStep() override { ShowPoses(1.f); }
    void StepPhysics() override;
    void AfterPhysics() override;

private:
    void Simulate();
    void ShowPoses(float fraction);
    void SortParentsFirst();
    void BreakOverloadedJoints();

    Simulation _simulation;
    WheelSolver _wheels{_simulation};
    ContactReports _contacts;
    TriggerReports _triggers;

    std::vector<BodyActor*> _bodies;
    std::vector<JointLink*> _joints;
    std::vector<Fixture*> _changedFixtures;
    std::vector<BodyActor*> _changedBodies;
    bool _parentsFirst = true;
    bool _writingPoses = false;
};
