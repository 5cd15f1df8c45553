#pragma once

#include "vehicles/wheels/Wheel.h"

namespace Zelvan {

/// A wheel whose model only spins: the motorbike's forks carry and steer it.
class BikeWheel : public Wheel {
    DECLARE_TYPE(BikeWheel, Wheel)

public:
    void OnLateFrame() override;
    void MoveObject(Vec3 damageVelocity) override;
    void RestoreObject() override;
};

} // namespace Zelvan
