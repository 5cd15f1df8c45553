#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/Actor.h"
#include "engine/scene/Transform.h"

class JointLink;
class WheelCollider;

/// An enabled rigid body's place in the simulation. Bullet's body stands at the centre of mass, with the object's
/// axes. Like a fixture, it notes changes and carries them out before the next step or query.
class BodyActor final : public Actor, private TransformWatcher {
public:
    enum Change : unsigned { Pose = 1, Shapes = 2, Center = 4, Inertia = 8, Kind = 16 };

    RigidBody& Owner;
    std::vector<WheelCollider*> Wheels;
    std::vector<JointLink*> Joints;
    /// What the forces since the last step add to the velocities.
    btVector3 VelocityGain{0, 0, 0}, SpinGain{0, 0, 0};
    /// A move on top of this step's velocity, which keeps it from passing through something.
    btVector3 Setback{0, 0, 0};

    explicit BodyActor(RigidBody& owner);
    ~BodyActor() override;

    /// Null while the body is off.
    static BodyActor* Of(const RigidBody* body) { return body ? body->_actor.get() : nullptr; }
    static BodyActor* Nearest(const Transform& transform);
    /// Lets the colliders and wheels below an object look for their body again.
    static void ReassignParts(const SceneObject& root);

    const btCollisionObject& Object() const override { return _body; }
    Component& Source() const override { return Owner; }
    BodyActor* AsBody() override { return this; }
    btRigidBody& Body() { return _body; }
    bool IsDynamic() const { return !Owner._isKinematic; }
    bool IsAwake() const { return _body.isActive(); }
    void Wake();
    bool IsJointedTo(const BodyActor& other) const;

    void AddSolid(Fixture& fixture);
    void AddTrigger(Fixture& fixture) { _triggers.push_back(&fixture); }
    void Remove(Fixture& fixture);
    void Note(unsigned changes);
    void ApplyChanges();
    /// This actor, after all noted changes of the world have been carried out.
    BodyActor& UpToDate();

    Vec3 Position() const { return _current.Position; }
    Quat Rotation() const { return _current.Rotation; }
    btTransform ObjectPose() const;
    Vec3 LocalCenter() const { return FromBullet(_center); }
    btVector3 VelocityBeforeStepAt(const btVector3& point) const;
    /// How far the solver has moved the centre of mass in this step to part overlapping things, on top of its
    /// velocity. Valid between the solver and the end of the step.
    btVector3 SolverPush() const { return _body.getCenterOfMassPosition() - _centerBefore; }

    // The stages of a step, in order.
    void BeginStep();
    void IntegrateForces();
    void SweepBounds();
    void EndStep();
    /// Writes the pose that lies this far from the last step's start to its end.
    void Show(float fraction);

private:
    struct ObjectPlace {
        Vec3 Position;
        Quat Rotation;

        static ObjectPlace Between(const ObjectPlace& from, const ObjectPlace& to, float share);
        bool operator==(const ObjectPlace&) const = default;
    };

    void OnTransformMoved(const Transform& source) override;
    void ReadTransform();
    void PlaceAt(const ObjectPlace& place);
    void MeasureSolids();
    void RebuildCompound();
    void UpdateInertia();
    void Reinsert();
    void BeginKinematicMove();
    void StayAwakeIfStrayed();
    Aabb CurrentBounds() const;
    /// As the broad phase knows them.
    Aabb ListedBounds() const;

    PhysicsWorld& _world;
    std::unique_ptr<btCompoundShape> _compound = std::make_unique<btCompoundShape>();
    btRigidBody _body{1.f, nullptr, _compound.get()};
    std::vector<Fixture*> _triggers;
    unsigned _changes = 0;

    btVector3 _center{0, 0, 0};
    btVector3 _solidsCenter{0, 0, 0};
    btVector3 _inertiaPerKilogram{1, 1, 1};

    ObjectPlace _previous, _current, _shown, _restingPlace;
    float _secondsToArrive = 0.f; ///< What a kinematic body's moves took, less the steps since.
    int _stepsAtRest = 0;
    int64_t _lastMovedFrame = -1;
    bool _draggedByParent = false; ///< Physics wrote the transform of a body above, and so displaced this one's.
    btVector3 _velocityBefore{0, 0, 0}, _spinBefore{0, 0, 0}, _centerBefore{0, 0, 0};
};
