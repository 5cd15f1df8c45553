/*
 * Keeps one Bullet body in step with a `RigidBody` and its transform. Changes to solids and moves
 * of the transform are only noted; `ApplyChanges` later works through them in a fixed order: pose,
 * centre of mass, compound, inertia, placement, then entry into the world or new bounds.
 * `_previous` and `_current` are the ends of the last step, and `_shown` is what the transform
 * last held. Bullet's origin is the centre of mass, so `PlaceAt` and `ObjectPose` convert between
 * it and the object's pose.
 */
#include "engine/physics/bullet/BodyActor.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/bullet/Fixture.h"
#include "engine/physics/bullet/JointLink.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace {

constexpr float SleepSpeed = 0.4f; ///< m/s.
constexpr float SleepSpin = 1.2f;  ///< Radians per second.
/// Keeps needles and sheets from spinning without bound, in m².
constexpr float LeastInertiaPerKilogram = 1e-3f;

btVector3 FreeAxes(BodyConstraints constraints, BodyConstraints xAxis) {
    // The flags of one kind are consecutive bits: 16 << 1 is 32, the Y rotation. A factor of 0
    // locks its axis.
    const auto free = [&](int axis) { return HasAny(constraints, BodyConstraints(int(xAxis) << axis)) ? 0.f : 1.f; };
    return {free(0), free(1), free(2)};
}

} // namespace

BodyActor::BodyActor(RigidBody& owner) : Owner(owner), _world(Subsystem::Get<PhysicsWorld>()) {
    Transform& transform = Owner.GetTransform();
    _body.setUserPointer(static_cast<Actor*>(this));
    _body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    _body.setSleepingThresholds(SleepSpeed, SleepSpin);
    _previous = _current = _shown = {transform.Position(), transform.Rotation()};
    PlaceAt(_current);
    transform.AddWatcher(this);
    _world.Add(*this);
    // `Kind` makes the first `ApplyChanges` put the body into Bullet's world; until then it is
    // only queued.
    Note(Kind | Center | Inertia);
}

BodyActor::~BodyActor() {
    Owner.GetTransform().RemoveWatcher(this);
    while (!Joints.empty()) Joints.back()->Release();
    for (Fixture* fixture : _fixtures) fixture->ForgetBody();
    for (Fixture* fixture : _triggers) fixture->ForgetBody();
    for (WheelCollider* wheel : Wheels) wheel->_body = nullptr;
    if (_body.isInWorld()) {
        // Removal destroys the proxy that holds these bounds, so they are read first.
        const Aabb bounds = ListedBounds();
        _world.GetSimulation().World().removeRigidBody(&_body);
        _world.WakeBodiesNear(bounds);
    }
    _world.Remove(*this);
}

BodyActor* BodyActor::Nearest(const Transform& transform) {
    for (const Transform* above = &transform; above; above = above->Parent())
        if (BodyActor* actor = Of(above->GetComponent<RigidBody>())) return actor;
    return nullptr;
}

void BodyActor::ReassignParts(const SceneObject& root) {
    for (const Collider* collider : root.GetComponentsInChildren<Collider>())
        if (Fixture* fixture = Fixture::Of(*collider)) fixture->Note(Fixture::Ownership);
    for (WheelCollider* wheel : root.GetComponentsInChildren<WheelCollider>()) wheel->Attach();
}

void BodyActor::Wake() {
    if (IsDynamic()) _body.activate();
}

bool BodyActor::IsJointedTo(const BodyActor& other) const {
    return std::ranges::any_of(Joints, [&](const JointLink* joint) { return joint->OtherEnd(*this) == &other; });
}

void BodyActor::AddSolid(Fixture& fixture) {
    _fixtures.push_back(&fixture);
    Note(Shapes);
}

void BodyActor::Remove(Fixture& fixture) {
    std::erase(_triggers, &fixture);
    if (std::erase(_fixtures, &fixture)) Note(Shapes);
}

void BodyActor::Note(unsigned changes) {
    // Changes left over mean it is queued already; `ApplyChanges` clears them, so the next note
    // queues it again.
    if (!_changes) _world.QueueChanges(*this);
    _changes |= changes;
}

BodyActor& BodyActor::UpToDate() {
    _world.ApplyChanges();
    return *this;
}

void BodyActor::OnTransformMoved(const Transform& source) {
    // Several moves in one frame count its time once: three moves in a 0.02 s frame add 0.02 s.
    // The exchange comes last, so the frame is marked only when the other tests pass.
    if (!IsDynamic() && !Time::InPhysicsStep() &&
        std::exchange(_lastMovedFrame, Time::FrameCount()) != Time::FrameCount())
        _secondsToArrive += Time::Delta();
    // Physics' own writes must not come back as teleports of a dynamic body; a kinematic one has
    // to follow them, as when the body above it moves.
    if (!_world.IsWritingPoses() || !IsDynamic()) Note(Pose);
    else if (&source != &Owner.GetTransform()) _draggedByParent = true;
}

void BodyActor::ApplyChanges() {
    const unsigned changes = std::exchange(_changes, 0);
    if (changes & Pose) ReadTransform();
    if (changes & Center) MeasureSolids();

    const btVector3 center = Owner._hasOwnCenter ? ToBullet(Owner._centerOfMass) : _solidsCenter;
    const bool centerMoved = center != _center;
    _center = center;
    // Children are stored relative to the centre of mass, so a moved centre needs a new compound
    // even if no shape changed.
    if (centerMoved || (changes & Shapes)) RebuildCompound();
    if (changes & (Center | Inertia | Kind)) UpdateInertia();
    // Uses the new centre and the new inertia, so it comes after both.
    PlaceAt(_current);

    if (changes & Kind) Reinsert();
    else _world.GetSimulation().SetBounds(_body, CurrentBounds());
    Wake();
}

void BodyActor::ReadTransform() {
    const Transform& transform = Owner.GetTransform();
    const ObjectPlace written{transform.Position(), transform.Rotation()};
    if (written == _shown) return;
    if (_body.isInWorld() && !_fixtures.empty()) _world.WakeBodiesNear(ListedBounds());

    // Between steps the transform lags behind the body. What the writer left alone must not set the body back.
    const bool lagging = _shown != _current;
    // Position and rotation are judged apart. With `_shown` at x = 1.5 and `_current` at x = 2, a
    // write that only turns the object keeps x = 2.
    if (!lagging || !Nearly(written.Position, _shown.Position)) _current.Position = written.Position;
    if (!lagging || !Nearly(written.Rotation, _shown.Rotation)) _current.Rotation = written.Rotation;
    // A teleported part starts its interpolation at the new value, or it would slide there from
    // the old one.
    if (IsDynamic() && _current.Position == written.Position) _previous.Position = written.Position;
    if (IsDynamic() && _current.Rotation == written.Rotation) _previous.Rotation = written.Rotation;
    _shown = written;
}

void BodyActor::PlaceAt(const ObjectPlace& place) {
    btTransform pose = ToBullet(place.Position, place.Rotation);
    pose.setOrigin(pose(_center));
    _body.setWorldTransform(pose);
    // Bullet also keeps the inertia in world axes, which depends on the rotation just set.
    _body.updateInertiaTensor();
}

btTransform BodyActor::ObjectPose() const {
    const btTransform& pose = _body.getWorldTransform();
    return btTransform(pose.getBasis(), pose(-_center));
}

// Each solid counts as the box around it, all of one density.
void BodyActor::MeasureSolids() {
    constexpr float LeastVolume = 1e-9f;
    float volume = 0.f;
    btVector3 moment(0, 0, 0), squaredMoment(0, 0, 0);
    for (const Fixture* fixture : _fixtures) {
        const Aabb box = BoundsOf(fixture->GetShape().Geometry(), fixture->PoseInBody);
        const btVector3 size = box.Max - box.Min, middle = (box.Min + box.Max) * 0.5f;
        // A flat box has no volume; the floor keeps the divisions below from dividing by zero.
        const float share = btMax(size.x() * size.y() * size.z(), LeastVolume);
        volume += share;
        moment += middle * share;
        squaredMoment += (middle * middle + size * size / 12.f) * share;
    }
    if (_fixtures.empty()) return _solidsCenter.setZero();

    _solidsCenter = moment / volume;
    // The mean of the squares less the square of the mean, per axis. A unit cube at the origin has
    // 1/12 on each, so its inertia is 1/6 kg·m² per kilogram about each axis.
    const btVector3 spread = squaredMoment / volume - _solidsCenter * _solidsCenter;
    _inertiaPerKilogram = {spread.y() + spread.z(), spread.x() + spread.z(), spread.x() + spread.y()};
    _inertiaPerKilogram.setMax(btVector3(1, 1, 1) * LeastInertiaPerKilogram);
}

void BodyActor::RebuildCompound() {
    if (_body.isInWorld()) _world.GetSimulation().ForgetContacts(_body);
    _compound = std::make_unique<btCompoundShape>(true, int(_fixtures.size()));
    for (Fixture* fixture : _fixtures) {
        fixture->Slot = _compound->getNumChildShapes();
        const btTransform& pose = fixture->PoseInBody;
        _compound->addChildShape(btTransform(pose.getBasis(), pose.getOrigin() - _center),
                                 &fixture->GetShape().Geometry());
    }
    _body.setCollisionShape(_compound.get());
}

void BodyActor::UpdateInertia() {
    const float mass = IsDynamic() ? Owner._mass : 0.f;
    const btVector3 inertia = Owner._hasOwnInertia ? ToBullet(Owner._inertia) : _inertiaPerKilogram * Owner._mass;
    _body.setMassProps(mass, IsDynamic() ? inertia : btVector3(0, 0, 0));
    _body.setLinearFactor(FreeAxes(Owner._constraints, BodyConstraints::FreezePositionX));
    _body.setAngularFactor(FreeAxes(Owner._constraints, BodyConstraints::FreezeRotationX));
    // `setMassProps` marks a body of mass 0 as static; writing all flags afresh after it makes the
    // body kinematic instead.
    _body.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                            (IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT));
}

// Group and mask are given when the body is added, so a change of kind takes it out and adds it
// again.
void BodyActor::Reinsert() {
    btDiscreteDynamicsWorld& world = _world.GetSimulation().World();
    while (!Joints.empty()) Joints.back()->Release();
    if (_body.isInWorld()) world.removeRigidBody(&_body);

    // A kinematic body is where its transform is.
    if (!IsDynamic()) PlaceAt(_current = _shown);
    _previous = _current;
    // Taking the stored velocities clears them, so a later reinsertion does not apply them twice.
    _body.setLinearVelocity(ToBullet(std::exchange(Owner._startVelocity, {})));
    _body.setAngularVelocity(ToBullet(std::exchange(Owner._startAngularVelocity, {})));
    const PairFilter filter = PairFilter::Of(IsDynamic() ? PairFilter::Dynamic : PairFilter::Kinematic);
    world.addRigidBody(&_body, filter.Group, filter.Mask);
}

Aabb BodyActor::CurrentBounds() const { return BoundsOf(*_compound, _body.getWorldTransform()); }

// The body must be in the world, or there is no proxy to read. Until `SetBounds` runs, these
// bounds still cover the place it left, where neighbours need waking.
Aabb BodyActor::ListedBounds() const {
    const btBroadphaseProxy& proxy = *_body.getBroadphaseHandle();
    return {proxy.m_aabbMin, proxy.m_aabbMax};
}
