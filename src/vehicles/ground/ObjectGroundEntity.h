#pragma once

#include "vehicles/ground/IGroundEntity.h"

namespace Zelvan {

/// Ground of one type all over.
class ObjectGroundEntity : public IGroundEntity {
    DECLARE_TYPE(ObjectGroundEntity, IGroundEntity)

public:
    Zelvan::GroundType GroundType = Zelvan::GroundType::Default;

    GroundConfigPtr GetGroundConfig(Vec3 position) const override;
};

} // namespace Zelvan
