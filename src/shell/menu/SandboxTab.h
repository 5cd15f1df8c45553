#pragma once

#include "shell/menu/MenuTab.h"

namespace Code::UI::Menu {

/// A tab that also offers to build a new map.
class SandboxTab : public MenuTab {
    DECLARE_TYPE(SandboxTab, MenuTab)

public:
    Ref<Button> _addNewMapButton;

    using MenuTab::Initialize;
    void Initialize(std::function<void()> openEditMapTab);
};

} // namespace Code::UI::Menu
