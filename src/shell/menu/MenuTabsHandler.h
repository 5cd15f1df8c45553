#pragma once

#include "engine/scene/Component.h"
#include "shell/config/MapType.h"

class MenuTab;
class MenuTabButton;
struct MenuServices;

/// Shows either the home window or one tab.
class MenuTabsHandler : public Component {
    DECLARE_TYPE(MenuTabsHandler, Component)

public:
    std::vector<Ref<MenuTab>> _menuTabs;
    std::vector<Ref<MenuTabButton>> _menuTabButtons;
    Ref<SceneObject> _homeWindow;

    void Initialize(const MenuServices& services);
    void OpenTab(MenuTabType type);
    void CloseTabs();
};
