#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "shell/menu/MenuUIFactory.h"

class MenuTabsHandler;

/// Reads the saved maps and fills the menu, each time its scene starts, and again when a listed map's file turns out
/// not to read.
class EntryPointMenu : public Component {
    DECLARE_TYPE(EntryPointMenu, Component)

public:
    Ref<MenuTabsHandler> _menuTabsHandler;

    void OnCreate() override;

private:
    void OnMapNotOpened(const std::string& name);

    std::unique_ptr<Code::UI::Services::Factory::MenuUIFactory> _factory;
};
