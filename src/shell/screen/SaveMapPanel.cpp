#include "shell/screen/SaveMapPanel.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"
#include "shell/analytics/AM_Analytics.h"
#include "shell/config/CurrentMapData.h"

namespace {

constexpr int ShortestName = 2; ///< Characters.
constexpr std::string_view SavingCaption = "Saving…";

// A save can outlast its scene, and with it the popup.
std::function<void()> Showing(Ref<Code::UI::ScalingPopup> popup) {
    return [popup] {
        if (popup) popup->Show();
    };
}

} // namespace

DEFINE_TYPE(SaveMapPanel) {
    FIELDS(_mapNameField, _saveButton, _closeMapButton, _saveMapOpenButton, _enabledColor, _disabledColor, _saveText,
           _buttonImage, _screenshotCamera, _savedPopup, _failedSavePopup, _closeSavedPopupButton,
           _closeFailedPopupButton);
}

void SaveMapPanel::Initialize(Code::Logic::PersistentData::IPersistentMapDataService& persistentMapDataService,
                              Code::Logic::Inventory::IInventorySpawningService& inventorySpawningService) {
    _persistentMapDataService = &persistentMapDataService;
    _inventorySpawningService = &inventorySpawningService;
    _saveButton->OnClick.Subscribe(this, &SaveMapPanel::SaveMap);
    _saveMapOpenButton->OnClick.Subscribe(this, &SaveMapPanel::Show);
    for (Button* close : {_closeMapButton, _closeSavedPopupButton, _closeFailedPopupButton})
        close->OnClick.Subscribe(this, &SaveMapPanel::HidePanelWithPopups);
    _mapScreenshot.emplace(*_screenshotCamera);
    _saveCaption = _saveText->Content;
}

void SaveMapPanel::OnFrame() {
    _mapName = _mapNameField->Value();
    RefreshSaveButton();
}

void SaveMapPanel::RefreshSaveButton() {
    // A long save takes a few seconds, and a second one would replace it.
    const bool saving = _persistentMapDataService && _persistentMapDataService->IsSaving();
    const bool ready = !saving && int(Utf8::Length(_mapName)) >= ShortestName;
    _saveText->Content = saving ? SavingCaption : std::string_view(_saveCaption);
    _saveText->Color = _buttonImage->Color = ready ? _enabledColor : _disabledColor;
    _saveButton->Interactable = ready;
}

void SaveMapPanel::Show() {
    ScalingPopup::Show();
    RefreshSaveButton();
    Object().SetActive(true);
}

void SaveMapPanel::SaveMap() {
    _persistentMapDataService->SaveMap(_mapName, CurrentMapData::MapType, _mapScreenshot->CaptureScreenshotAsString(),
                                       _inventorySpawningService->PersistentObjects(), Showing(_savedPopup),
                                       Showing(_failedSavePopup));
    AM_Analytics::OnSaveMap();
    HidePanel();
}

void SaveMapPanel::HidePanelWithPopups() {
    _savedPopup->Hide();
    _failedSavePopup->Hide();
    HidePanel();
    Object().SetActive(false);
}
