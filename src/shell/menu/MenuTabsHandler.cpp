#include "shell/menu/MenuTabsHandler.h"

#include "engine/core/TypeBuilder.h"
#include "shell/menu/MenuTabButton.h"
#include "shell/menu/SandboxTab.h"

DEFINE_TYPE(MenuTabsHandler) { FIELDS(_menuTabs, _menuTabButtons, _homeWindow); }

void MenuTabsHandler::Initialize(Code::UI::Services::Factory::IMenuUIFactory& factory, const MapListing& maps) {
    for (MenuTabButton* button : _menuTabButtons) button->Initialize(*this);
    for (MenuTab* tab : _menuTabs) {
        tab->Initialize(factory, maps, [self = Ref(this)] { self->CloseTabs(); });
        if (auto* sandbox = dynamic_cast<Code::UI::Menu::SandboxTab*>(tab))
            sandbox->Initialize([self = Ref(this)] { self->OpenTab(MenuTabType::MapEditor); });
    }
}

void MenuTabsHandler::OpenTab(MenuTabType type) {
    for (MenuTab* tab : _menuTabs) {
        if (tab->TabType() == type) tab->Show();
        else tab->Hide();
    }
    _homeWindow->SetActive(false);
}

void MenuTabsHandler::CloseTabs() {
    _homeWindow->SetActive(true);
    for (MenuTab* tab : _menuTabs) tab->Hide();
}
