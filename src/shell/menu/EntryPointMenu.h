#pragma once

#include "engine/scene/Component.h"

class MenuTabsHandler;

/// Reads the saved maps and fills the menu, each time its scene starts.
class EntryPointMenu : public Component {
    DECLARE_TYPE(EntryPointMenu, Component)

public:
    Ref<MenuTabsHandler> _menuTabsHandler;

    void OnCreate() override;
};
