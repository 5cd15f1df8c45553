#pragma once

#include "engine/scene/Component.h"

namespace Quorvex::Blockling {

/// Trails behind and above its target, and looks at it.
class GameCameraFollow : public Component {
    DECLARE_TYPE(GameCameraFollow, Component)

public:
    Ref<Transform> target;
    float distance = 5.f; ///< Metres.
    float height = 5.f;
    float rotationDamping = 12.f; ///< Per second.
    float heightDamping = 2.f;

    /// One frame's step. It does nothing without a target.
    void Follow();
    void OnLateFrame() override { Follow(); }
};

} // namespace Quorvex::Blockling
