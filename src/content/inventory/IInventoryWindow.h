/*
 * Lets other code open up and observe the inventory window without including its concrete class.
 * Forward declarations are enough here, because the services appear only as references and
 * aliases.
 */
#pragma once

#include "engine/core/Event.h"

class Camera;
class IMapModeHandler;
class InventoryActionsUI;
class SceneObject;

namespace Code::Infrastructure {
class ICoroutineRunner;
}
namespace Code::Logic::Inventory {
class IInventorySpawningService;
}
namespace Code::Services::StaticData {
class IStaticDataService;
}
namespace Code::UI::Elements {
class ICrosshair;
}
namespace Code::UI::Services::Factory {
class IMapUIFactory;
}
namespace Code::UI::Services::Windows {
class IWindowsService;
}

namespace Code::UI::Windows::Inventory {

class IInventoryWindow {
public:
    using IWindowsService = UI::Services::Windows::IWindowsService;
    using IStaticDataService = Code::Services::StaticData::IStaticDataService;
    using IMapUIFactory = UI::Services::Factory::IMapUIFactory;
    using ICoroutineRunner = Infrastructure::ICoroutineRunner;
    using IInventorySpawningService = Code::Logic::Inventory::IInventorySpawningService;

    virtual ~IInventoryWindow() = default;

    // Data members of the interface, so an implementation inherits them and does not declare its
    // own.
    Event<> SpawnModeEnabled, RemoveModeEnabled;
    Event<const std::string&> UnlockedWeapon;

    virtual bool IsOpened() const = 0;
    /// The window's own object.
    virtual SceneObject& InventoryObject() const = 0;
    // InventoryWindow reaches this from Construct, by way of Initialize; a further call replaces
    // the cells.
    virtual void InitializeItems() = 0;
    // InventoryWindow stores the addresses of these arguments, so they must stay alive as long as
    // the window uses them.
    virtual void Construct(IWindowsService& windowService, IStaticDataService& staticDataService,
                           IMapUIFactory& uiFactory, ICoroutineRunner& coroutineRunner, Elements::ICrosshair& crosshair,
                           InventoryActionsUI& actionsUI, IInventorySpawningService& spawningService, Camera& camera,
                           IMapModeHandler& mapModeHandler) = 0;
};

} // namespace Code::UI::Windows::Inventory
