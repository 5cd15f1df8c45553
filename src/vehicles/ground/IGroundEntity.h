#pragma once

#include "engine/math/Vector.h"
#include "vehicles/ground/GroundDetection.h"

namespace Zelvan {

/// Sits beside a collider and tells wheels what kind of ground it is.
class IGroundEntity : public Component {
    DECLARE_TYPE(IGroundEntity, Component)

public:
    virtual GroundConfigPtr GetGroundConfig(Vec3 position) const = 0;
};

} // namespace Zelvan
