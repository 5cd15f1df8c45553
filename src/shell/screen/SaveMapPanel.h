#pragma once

#include "content/placement/IInventorySpawningService.h"
#include "engine/math/Color.h"
#include "shell/saving/MapScreenshot.h"
#include "shell/saving/PersistentMapDataService.h"
#include "shell/screen/ScalingPopup.h"

namespace Code::Logic::Maps {
class IMapLoader;
}
class Button;
class Image;
class InputField;
class Text;

/// Asks for a name and saves the map under it. One of two popups, which lie outside it, tells how that went.
class SaveMapPanel : public Code::UI::ScalingPopup {
    DECLARE_TYPE(SaveMapPanel, ScalingPopup)

public:
    Ref<InputField> _mapNameField;
    Ref<Button> _saveButton, _closeMapButton, _saveMapOpenButton;
    Color _enabledColor, _disabledColor;
    Ref<Text> _saveText;
    Ref<Image> _buttonImage;
    Ref<Camera> _screenshotCamera;
    Ref<ScalingPopup> _savedPopup, _failedSavePopup;
    Ref<Button> _closeSavedPopupButton, _closeFailedPopupButton;

    void Initialize(Code::Logic::PersistentData::IPersistentMapDataService& persistentMapDataService,
                    Code::Logic::Inventory::IInventorySpawningService& inventorySpawningService);
    /// Saving stays locked while the loader places the map's objects, since the file would keep only those placed so
    /// far.
    void WaitForLoad(std::weak_ptr<const Code::Logic::Maps::IMapLoader> mapLoader);
    void Show() override;
    /// Does nothing while the save button is locked.
    void SaveMap();
    void HidePanel() { ScalingPopup::Hide(); }
    void HidePanelWithPopups();

    void OnFrame() override;

private:
    bool IsSaving() const;
    bool IsLoading() const;
    bool CanSave() const;
    void RefreshSaveButton();

    std::optional<MapScreenshot> _mapScreenshot;
    Ref<Code::Logic::PersistentData::IPersistentMapDataService> _persistentMapDataService;
    Ref<Code::Logic::Inventory::IInventorySpawningService> _inventorySpawningService;
    std::weak_ptr<const Code::Logic::Maps::IMapLoader> _mapLoader;
    std::string _mapName;
    std::string _saveCaption;
};
