#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

namespace Zelvan {
class CarControllerInput;
class PlayerController;
} // namespace Zelvan

namespace Zelvan::UI {

class BaseControls;

/// The root of the on-screen driving controls: it cycles the schemes and wires the command buttons.
class MobileUI : public Component {
    DECLARE_TYPE(MobileUI, Component)

public:
    Ref<CarControllerInput> UserInput;
    Ref<Zelvan::PlayerController> PlayerController; ///< Left empty, the one above.
    Ref<Text> CurrentControlText;
    std::vector<Ref<BaseControls>> AllControls;
    /// Each is optional.
    Ref<Button> NextGearBtn, PrevGearBtn, SwitchLightsBtn, SwitchLeftTurnSignalBtn, SwitchRightTurnSignalBtn,
        SwitchAlarmBtn, ConnectTrailerBtn, ResetCarBtn, ChangeViewBtn, RestoreCarBtn, RestartSceneBtn, SetNextCarBtn,
        ExitFromCar;
    int SelectedIndex = 0;
    Ref<Button> SelectNextControl;

    /// An index outside the list hides every scheme.
    void SelectControl(int index);
    void OnSelectNextControl();

    void OnCreate() override;
    void OnStart() override;

private:
    void BindCarCommands();
    void BindSceneCommands();
    void BindExit();
};

} // namespace Zelvan::UI
