/*
 * Runs the window in which a vehicle is picked. Construct stores the services and builds the list
 * once; after that a click, or Show itself, goes through OnItemClicked, which updates the
 * selector, the preview and the name. ApplyVehicle hands the chosen id to the spawner. The choice
 * is held both here, as a vehicle item, and in the selector.
 */
#include "shell/windows/VehicleSelectionWindow.h"

#include <fmt/core.h>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/analytics/AM_Analytics.h"
#include "shell/logging/LoggerHelper.h"
#include "shell/windows/VehicleItemUI.h"

namespace Code::UI::VehicleSelection {

using Helpers::LoggerHelper;

constexpr std::string_view LogTag = "VehicleSelectionWindow";

DEFINE_TYPE(VehicleSelectionWindow) {
    FIELDS(_content, _itemsParent, _closeButton, _previewImage, _nameText, _applyVehicleButton);
}

void VehicleSelectionWindow::Construct(Services::Windows::IWindowsService& windowService,
                                       Code::Services::StaticData::IStaticDataService& staticDataService,
                                       Services::Factory::IMapUIFactory& uiFactory,
                                       Logic::Vehicles::IVehicleSpawner& vehicleSpawner) {
    _windowService = &windowService;
    _staticDataService = &staticDataService;
    _uiFactory = &uiFactory;
    _vehicleSpawner = &vehicleSpawner;
    // Comes last, because building the items already needs the factory and the static data.
    Initialize();
}

void VehicleSelectionWindow::Initialize() {
    _closeButton->OnClick.Subscribe(this, &VehicleSelectionWindow::Close);
    _applyVehicleButton->OnClick.Subscribe(this, &VehicleSelectionWindow::ApplyVehicle);
    // Must exist before BuildItems, which passes it the list.
    _selectorUI = std::make_unique<Selection::SelectorUI>();
    BuildItems();
}

void VehicleSelectionWindow::BuildItems() {
    _vehicleItems =
        _uiFactory->CreateVehicleSelectionItems(_staticDataService->VehiclesStaticData().VehicleData, _itemsParent);
    for (size_t i = 0; i < _vehicleItems.size(); ++i) {
        // Copied into the click handler by value, as the loop variable is gone by the time of a
        // click.
        const Ref item = _vehicleItems[i];
        if (auto* button = item->GetComponent<Button>())
            button->OnClick.Subscribe(this, [this, item] { OnItemClicked(*item); });
        else LoggerHelper::LogError(LogTag, fmt::format("VehicleItem({}): Button component not found", i));
    }
    // Items without a button are included too; they can still be selected by id.
    _selectorUI->SetItems(_vehicleItems);
}

void VehicleSelectionWindow::Show() {
    _content->SetActive(true);
    // Picks the first vehicle at each opening, so the preview is filled and ApplyVehicle has a
    // choice to work with.
    if (!_vehicleItems.empty()) OnItemClicked(*_vehicleItems.front());
    Opened.Raise();
}

void VehicleSelectionWindow::Hide() {
    // Only the content is switched off; the items and their click handlers stay for the next Show.
    _content->SetActive(false);
    Closed.Raise();
}

void VehicleSelectionWindow::OnItemClicked(Selection::SelectableItemUI& item) {
    auto* vehicleItem = item.GetComponent<VehicleItemUI>();
    if (!vehicleItem) return LoggerHelper::LogError(LogTag, "VehicleItemUI component not found");
    _selectedItem = vehicleItem;
    _selectorUI->Select(item.Id);
    _previewImage->Sprite = vehicleItem->Icon().Sprite;
    // For an id without data the name keeps its former text.
    if (const VehicleData* vehicle = _staticDataService->VehiclesStaticData().TryGetVehicleData(item.Id))
        _nameText->Content = vehicle->Name;
}

void VehicleSelectionWindow::ApplyVehicle() {
    // Nothing has been picked yet, for instance when the list is empty.
    if (!_selectedItem) return;
    AM_Analytics::OnCarSelect(_selectedItem->Id);
    Close();
    _vehicleSpawner->CreatePlayerVehicle(_selectedItem->Id);
}

} // namespace Code::UI::VehicleSelection
