#pragma once

#include "engine/platform/Cursor.h"
#include "engine/scene/Component.h"
#include "vehicles/settings/Settings.h"

class Button;
class Dropdown;

namespace Zelvan {

/// A showcase's menu, with one button for each scene.
class Menu : public Component {
    DECLARE_TYPE(Menu, Component)

public:
    struct ButtonScene {
        Ref<Button> Btn;
        SceneField Scene;
    };

    std::vector<ButtonScene> ButtonScenes;
    bool CanHideMainMenu = false; ///< It starts hidden, and Escape toggles it.
    Ref<SceneObject> MainParent;
    Ref<SceneObject> SplitScreenParent;
    Ref<Dropdown> GamepadPlayer1, GamepadPlayer2;
    Ref<SceneObject> HelpTextGO;              ///< Hidden on mobile platforms.
    CursorLock CursorMode = CursorLock::None; ///< While the menu is hidden.

    static int LastSelectedGamepadP1();
    static int LastSelectedGamepadP2();
    static void SetLastSelectedGamepadP1(int index);
    static void SetLastSelectedGamepadP2(int index);
    void OnChangeGamepadP1(int index);
    void OnChangeGamepadP2(int index);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Show(bool shown);
};

} // namespace Zelvan
