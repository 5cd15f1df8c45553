/*
 * Ties a collider component to the fixture that stands for it in the simulation. The fixture lives
 * from OnEnable to OnDisable. Changes of shape or of owning body are only noted on it, and queries
 * have the world apply those notes before they read the fixture.
 */
#include "engine/physics/Collider.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/bullet/BodyActor.h"
#include "engine/physics/bullet/Fixture.h"
#include "engine/physics/bullet/PhysicsWorld.h"

DEFINE_TYPE(Collider) {
    type.Order(EngineExecutionOrder);
    FIELDS(_isTrigger, _material);
}

namespace {

const Fixture* UpToDateFixture(const Collider& collider) {
    const Fixture* fixture = Fixture::Of(collider);
    if (!fixture) return nullptr;
    // Must come before HasShape, since a pending change may give the fixture a shape or take it
    // away.
    Subsystem::Get<PhysicsWorld>().ApplyChanges();
    return fixture->HasShape() ? fixture : nullptr;
}

} // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) return;
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& material) { _material = material; }

RigidBody* Collider::AttachedBody() const {
    const BodyActor* body = BodyActor::Nearest(GetTransform());
    return body ? &body->Owner : nullptr;
}

Bounds Collider::Bounds() const {
    const Fixture* fixture = UpToDateFixture(*this);
    return fixture ? fixture->Placed().Bounds().ToBounds() : ::Bounds{GetTransform().Position(), {}};
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    const Fixture* fixture = UpToDateFixture(*this);
    // One test on the sum catches a NaN or an infinity in either vector.
    if (!fixture || !IsFinite(ray.Origin + ray.Direction) || ray.Direction == Vec3::Zero) return {};
    return fixture->Raycast(ray, maxDistance);
}

void Collider::OnEnable() { _fixture = std::make_unique<Fixture>(*this); }

void Collider::OnDisable() { _fixture.reset(); }

void Collider::OnParentChanged() {
    // A new parent matters only when it changes the nearest body; moving about under the same body
    // notes nothing.
    if (_fixture && _fixture->Body() != BodyActor::Nearest(GetTransform())) _fixture->Note(Fixture::Ownership);
}

void Collider::ShapeChanged(MassUpdate massUpdate) {
    if (_fixture) _fixture->Note(Fixture::Geometry | (massUpdate == MassUpdate::Recompute ? Fixture::Mass : 0u));
}
