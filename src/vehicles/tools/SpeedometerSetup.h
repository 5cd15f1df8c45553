#pragma once

#include "engine/scene/Component.h"

namespace Zelvan {

/// Spreads the tick lines of a dial evenly over its sweep, with a gap at each end.
class SpeedometerSetup : public Component {
    DECLARE_TYPE(SpeedometerSetup, Component)

public:
    Ref<SceneObject> _rotCenter;
    std::vector<Ref<Transform>> _lines; ///< Children of the centre, until they are laid out.
    float _angleTotal = 270.f;          ///< Degrees.
    Ref<Transform> _linesParent;
    bool _setup = false; ///< Set it for one pass, at the next `OnValuesEdited`.

    /// For whoever has changed the fields.
    void OnValuesEdited();
    void SetupLines();
};

} // namespace Zelvan
