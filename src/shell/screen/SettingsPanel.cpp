#include "shell/screen/SettingsPanel.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "shell/config/CurrentMapData.h"
#include "shell/screen/ConfirmationPopup.h"
#include "shell/services/AllServices.h"
#include "shell/session/CustomMapOpener.h"

DEFINE_TYPE(SettingsPanel) {
    FIELDS(_settingsButton, _closeButton, _menuButton, _restartButton, _content, _restartScenePopup, _topButtonsCont);
}

void SettingsPanel::Initialize() {
    Hide();
    const auto& services = Code::Services::AllServices::Container();
    _sceneLoader = &services.Single<Code::Infrastructure::SceneLoader>();
    _loadingCurtain = &services.Single<Code::Logic::ILoadingCurtain>();
    _settingsButton->OnClick.Subscribe(this, &SettingsPanel::Show);
    _closeButton->OnClick.Subscribe(this, &SettingsPanel::Hide);
    _menuButton->OnClick.Subscribe(this, &SettingsPanel::MenuButtonClick);
    _restartButton->OnClick.Subscribe(this, &SettingsPanel::RestartButtonClick);
    _restartScenePopup->Initialize([self = Ref(this)] { self->RestartScene(); });
}

void SettingsPanel::Show() {
    _content->SetActive(true);
    _topButtonsCont->SetActive(false);
}

void SettingsPanel::Hide() {
    _content->SetActive(false);
    _topButtonsCont->SetActive(true);
}

void SettingsPanel::MenuButtonClick() { _sceneLoader->LoadBehind(*_loadingCurtain, ConstantValues::MENU_SCENE, false); }

void SettingsPanel::RestartButtonClick() { _restartScenePopup->Show(); }

// A custom map starts afresh from its file as the file is now. One whose file no longer reads is not restarted empty,
// for a save would write that over the file: the player goes to the menu, which tells why.
void SettingsPanel::RestartScene() {
    if (!CurrentMapData::CustomMap) return _sceneLoader->LoadBehind(*_loadingCurtain, Scenes::ActiveName(), true);
    if (!Code::Logic::Maps::CustomMapOpener::Open(CurrentMapData::CustomMapName, CurrentMapData::CustomMapFile))
        MenuButtonClick();
}
