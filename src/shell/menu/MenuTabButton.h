#pragma once

#include "engine/scene/Component.h"
#include "shell/config/MapType.h"

class Button;
class MenuTabsHandler;

/// A button of the home window that opens one tab.
class MenuTabButton : public Component {
    DECLARE_TYPE(MenuTabButton, Component)

public:
    Ref<Button> _button;
    MenuTabType _tabType = MenuTabType::None;

    void Initialize(MenuTabsHandler& tabs);
};
