#pragma once

#include "engine/scene/Component.h"

namespace Code::UI {

/// A panel that pops up with a small bounce.
class ScalingPopup : public Component {
    DECLARE_TYPE(ScalingPopup, Component)

public:
    Ref<Transform> _pan;
    Ref<Transform> _bg; ///< Optional: the shade behind the panel.
    bool Shown = false;

    virtual void Show();
    virtual void Hide();
};

} // namespace Code::UI
