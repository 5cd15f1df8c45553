#pragma once

#include "engine/math/Geometry.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

class Fixture;
class RigidBody;
class Shape;

/// A solid or trigger volume. It belongs to the nearest body at or above it, and is scenery when there is none.
class Collider : public Component {
    DECLARE_TYPE(Collider, Component)

public:
    ~Collider() override;

    /// A trigger stops nothing. It reports what enters and leaves it, when either of the two has a body.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);

    RigidBody* AttachedBody() const;
    /// In world space; without size while the collider is off.
    ::Bounds Bounds() const;
    /// Against this collider alone; nothing while it is off.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::Infinity) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

protected:
    Collider();
    /// Whether a new shape also gives the body a new centre of mass and inertia.
    enum class MassUpdate { Keep, Recompute };
    void ShapeChanged(MassUpdate massUpdate = MassUpdate::Recompute);

private:
    friend class Fixture;
    /// Null when there is nothing to collide with.
    virtual std::unique_ptr<Shape> BuildShape(Vec3 scale, bool onDynamicBody) const = 0;
    /// Whether it sets off triggers although it has no body.
    virtual bool MovesByItself() const { return false; }

    bool _isTrigger = false;
    PhysicsMaterial _material;
    std::unique_ptr<Fixture> _fixture;
};
