#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneGraph.h"

DEFINE_TYPE(Transform) {
    type.Order(EngineExecutionOrder - 100);
    FIELDS(_localPosition, _localRotation, _localScale);
    PROPERTIES(LocalPosition, LocalRotation, LocalScale);
}

namespace {

Vec3 Unscaled(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = std::abs(scale[axis]) < 1e-12f ? 0.f : v[axis] / scale[axis];
    return v;
}

// Leaves a unit quaternion's bits alone, so that a pose reads back as it was written.
Quat OfUnitLength(Quat rotation) {
    return std::abs(Dot(rotation, rotation) - 1.f) < 1e-6f ? rotation : rotation.Normalized();
}

} // namespace

bool Transform::Accepts(bool finite) const {
    if (!finite) Log::Error("{} was given a pose that is not finite", Object().DebugName());
    return finite;
}

void Transform::MarkMoved(const Transform& source) {
    _stale = HasChanged = true;
    ++_poseVersion;
    // With many vehicles the walk mostly waits for memory, so all the children are fetched side by side.
    for (const Transform* child : _children) {
        __builtin_prefetch(&child->HasChanged);
        __builtin_prefetch(&child->_children);
        __builtin_prefetch(&child->_stale);
    }
    for (TransformWatcher* watcher : _watchers) watcher->OnTransformMoved(source);
    for (Transform* child : _children) child->MarkMoved(source);
}

void Transform::Refresh() const {
    _localToWorld = Mat4::TRS(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    _stale = false;
}

void Transform::PlaceLocally(Vec3 position) {
    if (position == _localPosition || !Accepts(IsFinite(position))) return;
    _localPosition = position;
    MarkMoved(*this);
}

void Transform::SetLocalPosition(Vec3 position) {
    PlaceLocally(position);
    OnLocalPositionWritten();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation || !Accepts(IsFinite(rotation))) return;
    _localRotation = OfUnitLength(rotation);
    MarkMoved(*this);
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == _localScale || !Accepts(IsFinite(scale))) return;
    _localScale = scale;
    MarkMoved(*this);
}

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
    if (!Accepts(IsFinite(position) && IsFinite(rotation))) return;
    if (position != _localPosition || rotation != _localRotation) {
        _localPosition = position;
        _localRotation = OfUnitLength(rotation);
        MarkMoved(*this);
    }
    OnLocalPositionWritten();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    if (_parent) SetLocalPose(_parent->InverseTransformPoint(position), _parent->Rotation().Inverse() * rotation);
    else SetLocalPose(position, rotation);
}

Vec3 Transform::LossyScale() const {
    Vec3 scale = _localScale;
    const Transform* scaled = _parent;
    while (scaled && scaled->_localScale == Vec3::One) scaled = scaled->_parent;
    if (!scaled) return scale;
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = InverseTransformDirection(LocalToWorld().Columns[axis].XYZ())[axis];
    return scale;
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    if (!Nearly(point, Position())) SetRotation(Quat::LookRotation(point - Position(), up));
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Mat4 Transform::WorldToLocal() const {
    return {{Vec4(InverseTransformVector(Vec3::Right), 0.f), Vec4(InverseTransformVector(Vec3::Up), 0.f),
             Vec4(InverseTransformVector(Vec3::Forward), 0.f), Vec4(InverseTransformPoint(Vec3::Zero), 1.f)}};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Unscaled(_localRotation.Inverse() * (inParent - _localPosition), _localScale);
}

Vec3 Transform::InverseTransformVector(Vec3 world) const {
    return Unscaled(_localRotation.Inverse() * (_parent ? _parent->InverseTransformVector(world) : world), _localScale);
}

Transform& Transform::Root() { return _parent ? _parent->Root() : *this; }

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    SceneGraph::Get().SetParent(*this, parent, keepWorldPose);
}

void Transform::SetSiblingIndex(int index) { SceneGraph::Get().SetSiblingIndex(*this, index); }

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : _children) {
        if (child->Object().Name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}
