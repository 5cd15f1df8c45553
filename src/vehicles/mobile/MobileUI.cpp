/*
 * Shows one control scheme at a time and connects the on-screen buttons to the car input, the game
 * controller and the player. OnCreate switches the object by platform and hands the car input to
 * the schemes; OnStart then restores the stored scheme and subscribes the buttons. The selected
 * index is kept in the preferences, so it outlives the scene.
 */
#include "vehicles/mobile/MobileUI.h"

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "vehicles/extensions/MathExtentions.h"
#include "vehicles/mobile/BaseControls.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/GameController.h"
#include "vehicles/player/PlayerController.h"
#include "vehicles/settings/Settings.h"

namespace Zelvan::UI {

namespace {
constexpr const char* SchemeKey = "MobileControlsIndex";
}

DEFINE_TYPE(MobileUI) {
    FIELDS(UserInput, PlayerController, CurrentControlText, AllControls, NextGearBtn, PrevGearBtn, SwitchLightsBtn,
           SwitchLeftTurnSignalBtn, SwitchRightTurnSignalBtn, SwitchAlarmBtn, ConnectTrailerBtn, ResetCarBtn,
           ChangeViewBtn, RestoreCarBtn, RestartSceneBtn, SetNextCarBtn, ExitFromCar, SelectNextControl);
}

void MobileUI::OnCreate() {
    Object().SetActive(B::GameSettings().IsMobilePlatform());
    // With the object switched off there is nobody to touch the schemes, so they are not given an
    // input.
    if (!Object().ActiveInHierarchy()) return;
    for (const Ref<BaseControls>& scheme : AllControls) scheme->Init(UserInput);
}

void MobileUI::OnStart() {
    if (!PlayerController) PlayerController = GetComponentInParent<Zelvan::PlayerController>();
    SelectNextControl->OnClick.Subscribe(this, &MobileUI::OnSelectNextControl);
    SelectedIndex = Preferences::GetInt(SchemeKey);
    // The stored index is used as it stands. If the list has become shorter since, no scheme shows
    // until the next press wraps the index back into range.
    SelectControl(SelectedIndex);
    BindCarCommands();
    BindSceneCommands();
    BindExit();
}

void MobileUI::BindCarCommands() {
    const auto bind = [this](Button* button, void (CarControllerInput::*command)()) {
        // The command runs on the input component itself, so UserInput has to be set by now if one
        // of these buttons is.
        if (button) button->OnClick.Subscribe(&*UserInput, command);
    };
    bind(NextGearBtn, &CarControllerInput::NextGear);
    bind(PrevGearBtn, &CarControllerInput::PrevGear);
    bind(SwitchLightsBtn, &CarControllerInput::SwitchLights);
    bind(SwitchLeftTurnSignalBtn, &CarControllerInput::SwitchLeftTurnSignal);
    bind(SwitchRightTurnSignalBtn, &CarControllerInput::SwitchRightTurnSignal);
    bind(SwitchAlarmBtn, &CarControllerInput::SwitchAlarm);
    bind(ConnectTrailerBtn, &CarControllerInput::ConnectTrailer);
    bind(ResetCarBtn, &CarControllerInput::ResetCar);
    bind(ChangeViewBtn, &CarControllerInput::ChangeView);
    bind(RestoreCarBtn, &CarControllerInput::RestoreCar);
}

void MobileUI::BindSceneCommands() {
    const auto bind = [this](Button* button, void (GameController::*command)()) {
        if (!button) return;
        button->OnClick.Subscribe(this, [command] {
            // The game controller is looked up at the click, not at binding, so a click without
            // one does nothing.
            if (GameController* game = GameController::Instance()) (game->*command)();
        });
    };
    bind(RestartSceneBtn, &GameController::RestartScene);
    bind(SetNextCarBtn, &GameController::SetNextCar);
}

void MobileUI::BindExit() {
    if (!ExitFromCar) return;
    // Decided once, at the start: a later change of CanExitFromCar does not bring the button back
    // or hide it.
    const bool canExit = PlayerController && PlayerController->CanExitFromCar;
    ExitFromCar->Object().SetActive(canExit);
    if (canExit) ExitFromCar->OnClick.Subscribe(&*PlayerController, &Zelvan::PlayerController::ExitFromCar);
}

void MobileUI::SelectControl(int index) {
    for (int i = 0; i < int(AllControls.size()); ++i) {
        SceneObject& scheme = AllControls[size_t(i)]->Object();
        scheme.SetActive(i == index);
        // The label takes the name of the scheme's object, and stays as it was when a parent keeps
        // the scheme hidden.
        if (scheme.ActiveInHierarchy() && CurrentControlText) CurrentControlText->Content = scheme.Name;
    }
}

void MobileUI::OnSelectNextControl() {
    // Wrapped before the step too, since the stored index may be the largest there is.
    const auto wrap = [this](int index) { return MathExtentions::Repeat(index, 0, int(AllControls.size()) - 1); };
    // With three schemes and index 2, the step gives 3, which wraps to 0.
    SelectedIndex = wrap(wrap(SelectedIndex) + 1);
    Preferences::SetInt(SchemeKey, SelectedIndex);
    SelectControl(SelectedIndex);
}

} // namespace Zelvan::UI
