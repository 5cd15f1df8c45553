/*
 * Gathers input once a frame for the walker to read: a button click or key press raises
 * OnEntrerInCar at once, while movement and view are stored as values, from a stick when it is in
 * use and from the axes otherwise.
 */
#include "vehicles/character/CharacterInput.h"

#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "vehicles/character/MobileStickUI.h"
#include "vehicles/mobile/ButtonCustom.h"
#include "vehicles/settings/Settings.h"

namespace Zelvan {

DEFINE_TYPE(CharacterInput) {
    FIELDS(HorizontalMoveAxis, VerticalMoveAxis, HorizontalViewAxis, VerticalViewAxis, EnterExitKeyboardKey,
           EnterExitGamepadKey, PfrentForUI, MoveStick, ViewStick, MobileViewMultiplier, EntrerInCarBtn);
}

void CharacterInput::OnStart() {
    if (EntrerInCarBtn) EntrerInCarBtn->OnClick.Subscribe(this, [this] { OnEntrerInCar.Raise(); });
    if (PfrentForUI) PfrentForUI->SetActive(B::GameSettings().IsMobilePlatform());
}

void CharacterInput::OnFrame() {
    // One test for both keys raises a single event even if they go down in the same frame.
    if (Input::GetKeyDown(EnterExitKeyboardKey) || Input::GetKeyDown(EnterExitGamepadKey)) OnEntrerInCar.Raise();

    if (MoveStick && MoveStick->IsPressed) MoveInput = MoveStick->InputValue;
    else MoveInput = {Input::GetAxis(HorizontalMoveAxis), Input::GetAxis(VerticalMoveAxis)};

    // A finger also moves the pointer, which must not turn the view.
    if (ViewStick && (ViewStick->IsPressed || Input::TouchCount() > 0))
        ViewInput = ViewStick->InputValue * MobileViewMultiplier;
    else ViewInput = {Input::GetAxis(HorizontalViewAxis), Input::GetAxis(VerticalViewAxis)};
}

} // namespace Zelvan
