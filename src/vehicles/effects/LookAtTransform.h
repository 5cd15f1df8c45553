#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Zelvan {

/// Keeps a piece of a model, such as a swing arm, aimed at another.
class LookAtTransform : public Component {
    DECLARE_TYPE(LookAtTransform, Component)

public:
    Ref<Transform> TargetTransform;
    Vec3 LocalPositionOffset;
    Vec3 RotationOffset; ///< Euler degrees.
    Ref<Transform> ParentTransform;

    void OnLateFrame() override;
};

} // namespace Zelvan
