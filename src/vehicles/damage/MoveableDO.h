#pragma once

#include "vehicles/damage/DamageableObject.h"

namespace Zelvan {

/// A part that a dent pushes as a whole.
class MoveableDO : public DamageableObject {
    DECLARE_TYPE(MoveableDO, DamageableObject)

public:
    Vec3 InitialPos;

    void OnCreate() override;
    void RestoreObject() override;
    virtual void MoveObject(Vec3 damageVelocity);
};

} // namespace Zelvan
