#pragma once

#include "engine/math/Mat4.h"
#include "engine/scene/Component.h"

/// Told at once whenever a watched transform's world pose may have changed, so that things at rest need no polling.
/// It only takes note: it must not move, reparent or destroy anything.
class TransformWatcher {
public:
    /// `source` is the transform that was written: the watched one, or one above it.
    virtual void OnTransformMoved(const Transform& source) = 0;

protected:
    ~TransformWatcher() = default;
};

/// An object's pose and its place in the hierarchy. A pose that is not finite is refused with an error line.
class Transform : public Component {
    DECLARE_TYPE(Transform, Component)

public:
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return LocalToWorld().Translation(); }
    Quat Rotation() const {
        if (_stale) Refresh();
        return _worldRotation;
    }
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The world scale, as near as three numbers can give it.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * Vec3::Right; }
    Vec3 Up() const { return Rotation() * Vec3::Up; }
    Vec3 Forward() const { return Rotation() * Vec3::Forward; }
    void LookAt(Vec3 point, Vec3 up = Vec3::Up);
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * Quat::Euler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    const Mat4& LocalToWorld() const {
        if (_stale) Refresh();
        return _localToWorld;
    }
    /// An axis of zero scale maps to zero.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vec3 TransformVector(Vec3 local) const { return LocalToWorld().MultiplyVector(local); }
    /// Directions are turned but not scaled.
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 InverseTransformVector(Vec3 world) const;
    Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }

    Transform* Parent() const { return _parent; }
    Transform& Root();
    /// The object becomes the last child. A parent that lies below it throws.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    /// Walk a copy when the children may change meanwhile.
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return int(_children.size()); }
    Transform& Child(int index) const { return *_children.at(size_t(index)); }
    /// By a path of names such as "Body/Door"; null when there is none.
    Transform* Find(std::string_view path) const;
    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;
    int SiblingIndex() const { return _siblingIndex; }
    /// An index out of range means the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    /// Set whenever the world pose may have changed; only its reader clears it.
    bool HasChanged = true;
    /// Rises whenever the world pose may have changed, for caches.
    uint32_t PoseVersion() const { return _poseVersion; }
    /// A watcher removes itself before it is freed.
    void AddWatcher(TransformWatcher* watcher) { _watchers.push_back(watcher); }
    void RemoveWatcher(TransformWatcher* watcher) { std::erase(_watchers, watcher); }

protected:
    // For transforms that derive their position from other data. They run on inactive objects too.
    virtual void OnLocalPositionWritten() {}
    /// After it got its place under a parent or at the top: when created, cloned or reparented.
    virtual void OnAttached(bool /*keptWorldPose*/) {}
    /// A child came, went or changed its place.
    virtual void OnChildrenChanged() {}
    /// Moves without `OnLocalPositionWritten`.
    void PlaceLocally(Vec3 position);

private:
    friend class SceneGraph;

    void Refresh() const;
    void MarkMoved(const Transform& source);
    bool Accepts(bool finite) const;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = Vec3::One;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::vector<TransformWatcher*> _watchers;
    int _siblingIndex = 0;
    uint32_t _poseVersion = 1;
    mutable bool _stale = true;
    mutable Quat _worldRotation;
    mutable Mat4 _localToWorld;
};
