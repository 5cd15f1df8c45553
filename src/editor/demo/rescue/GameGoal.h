#pragma once

#include "engine/scene/Component.h"

namespace Quorvex::Blockling {

/// Marks its object's trigger as the place where characters are rescued.
class GameGoal : public Component {
    DECLARE_TYPE(GameGoal, Component)

public:
    static constexpr const char* Tag = "Finish";

    void OnStart() override { Object().Tag = Tag; }
};

} // namespace Quorvex::Blockling
