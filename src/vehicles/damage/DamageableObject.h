#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Zelvan {

/// A part of a vehicle that has health, and dies when it runs out.
class DamageableObject : public Component {
    DECLARE_TYPE(DamageableObject, Component)

public:
    float Health = 100.f;             ///< May drop below 0.
    float MaxDamage = Math::Infinity; ///< The most that one hit takes.

    Event<float> OnChangeHealthAction; ///< With the signed change.
    Event<> OnDeathAction;

    bool IsInited = false;
    float InitHealth = 0.f;
    float HealthPercent = 0.f; ///< 0 to 1.
    Vec3 LocalCenterPoint;

    bool IsDead() const { return Health <= 0.f; }
    /// The mean of the vertices of its own mesh, worked out once.
    Vec3 CalculateLocalCenterPoint();
    float GetClampedDamage(float damage) const { return Math::Clamp(damage, 0.f, MaxDamage); }
    void Kill();
    void Death();

    void OnCreate() override;
    virtual void InitDamageObject();
    virtual void SetDamage(float damage);
    virtual void DoDeath() {}
    virtual void RestoreObject();

private:
    bool _localCenterPointIsCalculated = false;
};

} // namespace Zelvan
