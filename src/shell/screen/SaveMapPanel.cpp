#include "shell/screen/SaveMapPanel.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"
#include "shell/analytics/AM_Analytics.h"
#include "shell/config/CurrentMapData.h"
#include "shell/saving/MapLoader.h"

namespace {

constexpr int ShortestName = 2; ///< Characters.
constexpr std::string_view SavingCaption = "Saving…";
constexpr std::string_view LoadingCaption = "Loading map…";

// A save can outlast its scene, and with it the popup.
std::function<void()> Showing(Ref<Code::UI::ScalingPopup> popup) {
    return [popup] {
        if (popup) popup->Show();
    };
}

// A custom map is written back to the file that it was opened from while it keeps its name, though that file may be
// named otherwise or hold one of two maps of that name. Under another name it is that map, kept in a file of that name.
std::string FileToSave(const std::string& name) {
    return CurrentMapData::CustomMap && name == CurrentMapData::CustomMapName ? CurrentMapData::CustomMapFile : name;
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

void SaveMapPanel::WaitForLoad(std::weak_ptr<const Code::Logic::Maps::IMapLoader> mapLoader) {
    _mapLoader = std::move(mapLoader);
    RefreshSaveButton();
}

bool SaveMapPanel::IsSaving() const { return _persistentMapDataService && _persistentMapDataService->IsSaving(); }

bool SaveMapPanel::IsLoading() const {
    const auto loader = _mapLoader.lock();
    return loader && loader->IsLoading();
}

// A long save takes a few seconds, and a second one would replace it.
bool SaveMapPanel::CanSave() const {
    return !IsSaving() && !IsLoading() && int(Utf8::Length(_mapName)) >= ShortestName;
}

void SaveMapPanel::RefreshSaveButton() {
    const bool ready = CanSave();
    _saveText->Content = IsSaving() ? SavingCaption : IsLoading() ? LoadingCaption : std::string_view(_saveCaption);
    _saveText->Color = _buttonImage->Color = ready ? _enabledColor : _disabledColor;
    _saveButton->Interactable = ready;
}

void SaveMapPanel::Show() {
    ScalingPopup::Show();
    RefreshSaveButton();
    Object().SetActive(true);
}

void SaveMapPanel::SaveMap() {
    if (!CanSave()) return;
    _persistentMapDataService->SaveMap(
        _mapName, FileToSave(_mapName), CurrentMapData::MapType, _mapScreenshot->CaptureScreenshotAsString(),
        _inventorySpawningService->PersistentObjects(), Showing(_savedPopup), Showing(_failedSavePopup));
    AM_Analytics::OnSaveMap();
    HidePanel();
}

void SaveMapPanel::HidePanelWithPopups() {
    _savedPopup->Hide();
    _failedSavePopup->Hide();
    HidePanel();
    Object().SetActive(false);
}
