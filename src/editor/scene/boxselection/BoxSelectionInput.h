#pragma once

#include "engine/scene/Component.h"

namespace Quorvex::Gripworks {

class BoxSelection;

/// Begins and ends the box selection with a pointer button.
class BoxSelectionInput : public Component {
    DECLARE_TYPE(BoxSelectionInput, Component)

public:
    int MouseButton = 0;
    Ref<BoxSelection> m_boxSelection; ///< Left empty, the one beside it.

    void OnStart() override;
    void OnLateFrame() override;

private:
    bool m_pointerPressed = false;
};

} // namespace Quorvex::Gripworks
