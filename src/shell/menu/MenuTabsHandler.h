#pragma once

#include "engine/scene/Component.h"
#include "shell/config/MapType.h"

namespace Code::UI::Services::Factory {
class IMenuUIFactory;
}
class MenuTab;
class MenuTabButton;
struct MapListing;

/// Shows either the home window or one tab.
class MenuTabsHandler : public Component {
    DECLARE_TYPE(MenuTabsHandler, Component)

public:
    std::vector<Ref<MenuTab>> _menuTabs;
    std::vector<Ref<MenuTabButton>> _menuTabButtons;
    Ref<SceneObject> _homeWindow;

    void Initialize(Code::UI::Services::Factory::IMenuUIFactory& factory, const MapListing& maps);
    void OpenTab(MenuTabType type);
    void CloseTabs();
};
