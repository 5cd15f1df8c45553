#pragma once

#include "engine/scene/Component.h"
#include "shell/startup/SceneLoader.h"

class Button;
class ConfirmationPopup;

/// Restarts the map or leaves it for the menu. The top buttons make way for it.
class SettingsPanel : public Component {
    DECLARE_TYPE(SettingsPanel, Component)

public:
    Ref<Button> _settingsButton, _closeButton, _menuButton, _restartButton;
    Ref<SceneObject> _content;
    Ref<ConfirmationPopup> _restartScenePopup;
    Ref<SceneObject> _topButtonsCont;

    void Initialize();
    void Show();
    void Hide();
    void MenuButtonClick();
    void RestartButtonClick();
    void RestartScene();

private:
    Ref<Code::Infrastructure::SceneLoader> _sceneLoader;
    Ref<Code::Logic::ILoadingCurtain> _loadingCurtain;
};
