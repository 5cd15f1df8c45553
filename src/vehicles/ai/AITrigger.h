#pragma once

#include "engine/scene/Component.h"

namespace Zelvan {

/// Marks a trigger zone in which AI drivers may use their boost.
class AITrigger : public Component {
    DECLARE_TYPE(AITrigger, Component)

public:
    float BoostProbability = 0.f; ///< 0 to 1.

    bool Boost() const { return BoostProbability > 0.f; }
};

} // namespace Zelvan
