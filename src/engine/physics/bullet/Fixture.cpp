/*
 * Keeps a collider's Bullet shape in line with its transform and settings. Note gathers change
 * flags and queues the fixture; ApplyChanges takes them later, and either moves the shape or
 * rebuilds it by leaving, building and joining again. A solid collider under a body becomes part
 * of that body, while a trigger or a collider without a body gets a lone actor of its own.
 */
#include "engine/physics/bullet/Fixture.h"

#include <utility>

#include "engine/physics/bullet/BodyActor.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace {

/// Rays are cut to this length, since an endless one has no end point.
constexpr float LongestRay = 1e5f;
// Far from the origin, rounding alone changes a measured pose or scale by nearly this much.
constexpr float PoseTolerance = 5e-4f;
// Relative to the length of the scale.
constexpr float ScaleTolerance = 1e-4f;

// Adds the squared differences of position and of the three basis rows. A shift of 0.0004 alone
// still counts as the same pose, one of 0.0006 does not.
bool IsSamePose(const btTransform& a, const btTransform& b) {
    float squaredError = a.getOrigin().distance2(b.getOrigin());
    for (int row = 0; row < 3; ++row) squaredError += a.getBasis()[row].distance2(b.getBasis()[row]);
    return squaredError < PoseTolerance * PoseTolerance;
}

} // namespace

Fixture::Fixture(Collider& owner) : Owner(owner), _world(Subsystem::Get<PhysicsWorld>()) {
    Owner.GetTransform().AddWatcher(this);
    // The shape is built by the first ApplyChanges; until then there is none.
    Note(Geometry | Ownership | Mass);
}

Fixture::~Fixture() {
    Owner.GetTransform().RemoveWatcher(this);
    // The queue must let go of this fixture before it dies, and the body must be told before Leave
    // clears the pointer to it.
    if (_changes) _world.CancelChanges(*this);
    if (IsPartOfBody()) _body->Note(BodyActor::Center);
    Leave();
}

// Nonzero flags mean that the fixture is queued already. Passing 0 would break that rule and queue
// it twice.
void Fixture::Note(unsigned changes) {
    if (!_changes) _world.QueueChanges(*this);
    _changes |= changes;
}

void Fixture::OnTransformMoved(const Transform&) {
    // While the world writes poses, a part moves along with its body and keeps its place in it. A
    // lone actor has to follow even then.
    if (!_world.IsWritingPoses() || !IsPartOfBody()) Note(Pose);
}

void Fixture::ApplyChanges() {
    // Cleared before the work, so that a change noted during it is queued again.
    const unsigned changes = std::exchange(_changes, 0);
    const Vec3 scale = Owner.GetTransform().LossyScale();
    const bool rescaled = Distance(scale, _builtScale) > ScaleTolerance * scale.Length();
    if (!rescaled && !(changes & (Geometry | Ownership))) return Follow();

    BodyActor* const body = BodyActor::Nearest(Owner.GetTransform());
    const bool movesMass = rescaled || (changes & Mass) || body != _body;
    // The old body is told before Leave and the new one after Join; for a change of geometry
    // alone, neither is.
    if (movesMass && IsPartOfBody()) _body->Note(BodyActor::Center);
    // Must come before the shape is replaced, as the body or the lone actor still uses the old
    // geometry.
    Leave();
    _body = body;
    _builtScale = scale;
    _shape = Owner.BuildShape(scale, body && body->IsDynamic());
    Join();
    if (movesMass && IsPartOfBody()) _body->Note(BodyActor::Center);
}

void Fixture::ForgetBody() {
    _body = nullptr;
    Note(Ownership);
}

void Fixture::Leave() {
    if (_body) _body->Remove(*this);
    _body = nullptr;
    _lone.reset();
}

void Fixture::Join() {
    if (!_shape) {
        _body = nullptr;
        return;
    }
    // Contact callbacks find their way back to the fixture through this pointer.
    _shape->Geometry().setUserPointer(this);
    if (_body && !Owner.IsTrigger()) {
        PoseInBody = MeasurePoseInBody();
        _body->AddSolid(*this);
        return;
    }
    // A trigger under a body is listed there, yet still gets its own actor.
    if (_body) _body->AddTrigger(*this);
    _lone = std::make_unique<LoneActor>(*this, PoseOfShape(), _body || Owner.MovesByItself());
}

void Fixture::Follow() {
    if (_lone) _lone->MoveTo(PoseOfShape());
    if (!IsPartOfBody()) return;
    const btTransform pose = MeasurePoseInBody();
    // The stored pose is kept here, so slow drift adds up against it until it counts.
    if (IsSamePose(pose, PoseInBody)) return;
    PoseInBody = pose;
    _body->Note(BodyActor::Shapes);
}

btTransform Fixture::PoseOfShape() const {
    const Transform& transform = Owner.GetTransform();
    return ToBullet(transform.Position(), transform.Rotation()) * _shape->Offset;
}

btTransform Fixture::MeasurePoseInBody() const {
    const Transform &own = Owner.GetTransform(), &body = _body->Owner.GetTransform();
    // Spares the common case the rounding of a round trip through world space.
    if (&own == &body) return _shape->Offset;
    return ToBullet(body.InverseTransformDirection(own.Position() - body.Position()),
                    body.Rotation().Inverse() * own.Rotation()) *
           _shape->Offset;
}

// Needs a shape, and either a lone actor or a body.
PlacedShape Fixture::Placed() const {
    return {_shape->Geometry(), _lone ? _lone->Object().getWorldTransform() : _body->ObjectPose() * PoseInBody};
}

std::optional<RaycastHit> Fixture::Raycast(const Ray& ray, float maxDistance) const {
    const btTransform pose = Placed().Pose;
    // The ray is tested in the shape's space. The pose has no scale, so the distance holds in the
    // world as well.
    const std::optional<ShapeHit> hit =
        _shape->Raycast(FromBullet(pose.invXform(ToBullet(ray.Origin))),
                        FromBullet(ToBullet(ray.Direction) * pose.getBasis()), Math::Min(maxDistance, LongestRay));
    if (!hit) return {};
    return RaycastHit{&Owner, ray.PointAt(hit->Distance), FromBullet(pose.getBasis() * ToBullet(hit->Normal)),
                      hit->Distance};
}
