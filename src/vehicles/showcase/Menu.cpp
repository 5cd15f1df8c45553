/*
 * Runs the menu panel with its scene buttons, the Escape key, the cursor lock and the stored game
 * pad choices. OnCreate and OnFrame both change the panel through Show, which keeps the cursor in
 * step with it. A pad choice goes to the preferences, from which it can be read back, and to
 * CarControllerInput.
 */
#include "vehicles/showcase/Menu.h"

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/InputHelper.h"
#include "vehicles/sound/SoundHelper.h"

namespace Zelvan {

namespace {
constexpr const char *FirstPadKey = "GamePadP1", *SecondPadKey = "GamePadP2";
}

DEFINE_TYPE(Menu) {
    FIELDS(ButtonScenes, CanHideMainMenu, MainParent, SplitScreenParent, GamepadPlayer1, GamepadPlayer2, HelpTextGO,
           CursorMode);
    METHODS(OnChangeGamepadP1, OnChangeGamepadP2);
}

int Menu::LastSelectedGamepadP1() { return Preferences::GetInt(FirstPadKey); }
int Menu::LastSelectedGamepadP2() { return Preferences::GetInt(SecondPadKey); }
void Menu::SetLastSelectedGamepadP1(int index) { Preferences::SetInt(FirstPadKey, index); }
void Menu::SetLastSelectedGamepadP2(int index) { Preferences::SetInt(SecondPadKey, index); }

void Menu::OnChangeGamepadP1(int index) {
    SetLastSelectedGamepadP1(index);
    CarControllerInput::GamepadP1no = index;
}

void Menu::OnChangeGamepadP2(int index) {
    SetLastSelectedGamepadP2(index);
    CarControllerInput::GamepadP2no = index;
}

void Menu::OnCreate() {
    Show(!CanHideMainMenu);
    // The handler holds its own copy of the scene name, so it does not depend on the entry in
    // ButtonScenes.
    for (const ButtonScene& entry : ButtonScenes)
        if (entry.Btn) entry.Btn->OnClick.Subscribe(this, [name = entry.Scene.SceneName] { Scenes::Load(name); });
    if (HelpTextGO && B::GameSettings().IsMobilePlatform()) HelpTextGO->SetActive(false);
}

void Menu::OnStart() {
    // Both conditions are constants that are false, so the split-screen part is hidden.
    if (SplitScreenParent)
        SplitScreenParent->SetActive(InputHelper::InputSupportSplitScreen() && SoundHelper::SoundSupportSplitScreen);
}

void Menu::OnFrame() {
    // With fewer than two scenes the value is false, so Escape can hide the menu but not bring it
    // up.
    if (CanHideMainMenu && InputHelper::EscapeWasPresed())
        Show(Scenes::Names().size() >= 2 && !MainParent->ActiveSelf());
}

// The next scene may have no menu that could free the cursor.
void Menu::OnDestroy() { Cursor::SetLock(CursorLock::None); }

void Menu::Show(bool shown) {
    MainParent->SetActive(shown);
    if (!B::GameSettings().IsMobilePlatform()) Cursor::SetLock(shown ? CursorLock::None : CursorMode);
}

} // namespace Zelvan
