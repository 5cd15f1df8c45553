#pragma once

#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Zelvan {

class ButtonCustom;
class MobileStickUI;

/// Reads walking, looking and the wish to board from keys, mouse and two on-screen sticks.
class CharacterInput : public Component {
    DECLARE_TYPE(CharacterInput, Component)

public:
    std::string HorizontalMoveAxis = "Horizontal", VerticalMoveAxis = "Vertical";
    std::string HorizontalViewAxis = "Mouse X", VerticalViewAxis = "Mouse Y";
    KeyCode EnterExitKeyboardKey = KeyCode::F;
    KeyCode EnterExitGamepadKey = KeyCode::PadY;
    Ref<SceneObject> PfrentForUI; ///< Shown only on mobile platforms.
    Ref<MobileStickUI> MoveStick, ViewStick;
    float MobileViewMultiplier = 10.f;
    Ref<ButtonCustom> EntrerInCarBtn;

    Event<> OnEntrerInCar;
    Vec2 MoveInput; ///< Sideways and forwards.
    Vec2 ViewInput; ///< Yaw and pitch, in degrees for this frame.

    void OnStart() override;
    void OnFrame() override;
};

} // namespace Zelvan
