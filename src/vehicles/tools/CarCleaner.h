#pragma once

#include "engine/scene/Component.h"

namespace Zelvan {

/// Turns a vehicle into a prop, by stripping it of its damage, effects, sounds and wheels.
class CarCleaner : public Component {
    DECLARE_TYPE(CarCleaner, Component)

public:
    bool Clean = false; ///< Set it for one pass, in the next frame.

    void OnFrame() override;

private:
    template <class Kind> void RemoveComponents(bool withGO);
};

} // namespace Zelvan
