#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/ShapeTests.h"
#include "engine/scene/Transform.h"

class Actor;
class BodyActor;
class LoneActor;
class PhysicsWorld;

/// An enabled collider's place in the simulation. Changes are only noted, and carried out before the next step or
/// query, so that a dent which touches a collider many times rebuilds it once.
class Fixture final : private TransformWatcher {
public:
    enum Change : unsigned { Pose = 1, Geometry = 2, Mass = 4, Ownership = 8 };

    Collider& Owner;
    /// From the shape's space into that of its body's object.
    btTransform PoseInBody = btTransform::getIdentity();
    /// Its index among its actor's fixtures.
    int Slot = 0;

    explicit Fixture(Collider& owner);
    ~Fixture();

    /// Null while the collider is off.
    static Fixture* Of(const Collider& collider) { return collider._fixture.get(); }

    void Note(unsigned changes);
    void ApplyChanges();
    /// The body is going, and will not be told about this.
    void ForgetBody();

    /// The nearest body, of a trigger too.
    BodyActor* Body() const { return _body; }
    bool HasShape() const { return _shape != nullptr; }
    Shape& GetShape() const { return *_shape; }
    PlacedShape Placed() const;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

private:
    void OnTransformMoved(const Transform& source) override;
    bool IsPartOfBody() const { return _body && !_lone; }
    void Leave();
    void Join();
    void Follow();
    btTransform PoseOfShape() const;
    btTransform MeasurePoseInBody() const;

    PhysicsWorld& _world;
    std::unique_ptr<Shape> _shape;
    std::unique_ptr<LoneActor> _lone;
    BodyActor* _body = nullptr;
    Vec3 _builtScale;
    unsigned _changes = 0;
};
