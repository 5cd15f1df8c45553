#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Zelvan {

/// Gives the body on the same object a fixed centre of mass.
class SetCOMRB : public Component {
    DECLARE_TYPE(SetCOMRB, Component)

public:
    Vec3 ComPos;

    void OnStart() override;
};

} // namespace Zelvan
