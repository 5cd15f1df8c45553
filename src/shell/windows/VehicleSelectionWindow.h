/*
 * Declares the vehicle window and the narrow interface through which others drive it. Construct
 * comes first, as it supplies the services and builds the list; Show and Hide may then alternate.
 * The window reaches its items through the factory and leaves closing to the window service.
 */
#pragma once

#include "shell/session/VehicleSpawner.h"
#include "shell/windows/MapUIFactory.h"
#include "shell/windows/SelectorUI.h"
#include "shell/windows/WindowsService.h"

class Button;
class Image;
class Text;
class VehicleItemUI;

namespace Code::UI::VehicleSelection {

class IVehicleSelectionWindow {
public:
    virtual ~IVehicleSelectionWindow() = default;

    // To be called once for each window, since every call subscribes to the buttons and builds the
    // items again.
    virtual void Construct(Services::Windows::IWindowsService& windowService,
                           Code::Services::StaticData::IStaticDataService& staticDataService,
                           Services::Factory::IMapUIFactory& uiFactory,
                           Logic::Vehicles::IVehicleSpawner& vehicleSpawner) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

/// Lists the vehicles, and swaps the player's for the one that is picked.
class VehicleSelectionWindow : public Windows::WindowBase, public IVehicleSelectionWindow {
    DECLARE_TYPE(VehicleSelectionWindow, WindowBase)

public:
    // Static, so a listener can subscribe before any window exists and hears of all of them.
    static inline Event<> Opened;
    static inline Event<> Closed;

    // The part that Show and Hide switch, apart from the window's own object.
    Ref<SceneObject> _content;
    Ref<Transform> _itemsParent;
    Ref<Button> _closeButton;
    Ref<Image> _previewImage;
    Ref<Text> _nameText;
    Ref<Button> _applyVehicleButton;

    void Construct(Services::Windows::IWindowsService& windowService,
                   Code::Services::StaticData::IStaticDataService& staticDataService,
                   Services::Factory::IMapUIFactory& uiFactory,
                   Logic::Vehicles::IVehicleSpawner& vehicleSpawner) override;
    void Initialize() override;
    void Show() override;
    void Hide() override;

private:
    void BuildItems();
    void OnItemClicked(Selection::SelectableItemUI& item);
    void ApplyVehicle();
    // Goes through the service by id instead of calling Hide directly.
    void Close() { _windowService->CloseWindow(Id()); }

    Selection::SelectableItems _vehicleItems;
    Ref<Services::Windows::IWindowsService> _windowService;
    // Created in Initialize and null until then.
    std::unique_ptr<Selection::ISelectorUI> _selectorUI;
    Ref<Code::Services::StaticData::IStaticDataService> _staticDataService;
    Ref<Logic::Vehicles::IVehicleSpawner> _vehicleSpawner;
    Ref<Services::Factory::IMapUIFactory> _uiFactory;
    // Null until an item has been picked; ApplyVehicle then does nothing.
    Ref<VehicleItemUI> _selectedItem;
};

} // namespace Code::UI::VehicleSelection
