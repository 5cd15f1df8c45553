#pragma once

#include "engine/scene/Component.h"
#include "shell/config/MapType.h"

namespace Code::UI::Services::Factory {
class IMenuUIFactory;
}
namespace Code::UI {
class ScalingPopup;
}
class Button;
class MenuTab;
class MenuTabButton;
class Text;
struct MapListing;

/// Shows either the home window or one tab.
class MenuTabsHandler : public Component {
    DECLARE_TYPE(MenuTabsHandler, Component)

public:
    std::vector<Ref<MenuTab>> _menuTabs;
    std::vector<Ref<MenuTabButton>> _menuTabButtons;
    Ref<SceneObject> _homeWindow;
    Ref<Code::UI::ScalingPopup> _mapNotOpenedPopup;
    Ref<Text> _mapNotOpenedMessage;
    Ref<Button> _closeMapNotOpenedButton;

    void Initialize(Code::UI::Services::Factory::IMenuUIFactory& factory, const MapListing& maps);
    /// Every tab lists these in place of the maps that it shows.
    void ShowMaps(Code::UI::Services::Factory::IMenuUIFactory& factory, const MapListing& maps);
    void OpenTab(MenuTabType type);
    void CloseTabs();
    /// Tells, over the tab of the mode that it was to open in, that the map of that name did not open, since its file
    /// could not be read.
    void TellMapNotOpened(const std::string& name);
};
