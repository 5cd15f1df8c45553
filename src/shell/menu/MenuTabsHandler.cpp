/*
 * Wires the menu's tabs to each other and passes the factory and the map listing on to each of
 * them. Initialize hands out the callbacks through which a tab returns to the home window, or the
 * sandbox tab opens the map editor. Every later switch goes through OpenTab or CloseTabs, which
 * set all tabs and the home window together, so no other record of the open tab is kept here.
 */
#include "shell/menu/MenuTabsHandler.h"

#include <fmt/core.h>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"
#include "shell/config/CurrentMapData.h"
#include "shell/menu/MenuTabButton.h"
#include "shell/menu/SandboxTab.h"
#include "shell/screen/ScalingPopup.h"

namespace {

constexpr size_t LongestToldName = 48; ///< Characters; a longer name is cut short in a message.

// Counts characters, not bytes, so that the cut never falls inside a multi-byte character. Each
// Read moves `end` past one character: a name of 60 two-byte letters is cut at byte 96, after 48
// letters.
std::string Shortened(const std::string& name) {
    if (Utf8::Length(name) <= LongestToldName) return name;
    size_t end = 0;
    for (size_t i = 0; i < LongestToldName; ++i) Utf8::Read(name, end);
    return name.substr(0, end) + "…";
}

} // namespace

DEFINE_TYPE(MenuTabsHandler) {
    FIELDS(_menuTabs, _menuTabButtons, _homeWindow, _mapNotOpenedPopup, _mapNotOpenedMessage, _closeMapNotOpenedButton);
}

void MenuTabsHandler::Initialize(Code::UI::Services::Factory::IMenuUIFactory& factory, const MapListing& maps) {
    for (MenuTabButton* button : _menuTabButtons) button->Initialize(*this);
    for (MenuTab* tab : _menuTabs) {
        tab->Initialize(factory, maps, [self = Ref(this)] { self->CloseTabs(); });
        // This is the overload that SandboxTab adds, run after the general one, so the tab gets
        // both callbacks.
        if (auto* sandbox = dynamic_cast<Code::UI::Menu::SandboxTab*>(tab))
            sandbox->Initialize([self = Ref(this)] { self->OpenTab(MenuTabType::MapEditor); });
    }
    _closeMapNotOpenedButton->OnClick.Subscribe(this, [self = Ref(this)] { self->_mapNotOpenedPopup->Hide(); });
}

void MenuTabsHandler::ShowMaps(Code::UI::Services::Factory::IMenuUIFactory& factory, const MapListing& maps) {
    for (MenuTab* tab : _menuTabs) tab->ShowMaps(factory, maps);
}

void MenuTabsHandler::TellMapNotOpened(const std::string& name) {
    // The first tab of the current mode wins. If none has it, the window stays as it was and the
    // popup still shows.
    for (MenuTab* tab : _menuTabs)
        if (tab->_mapModeType == CurrentMapData::MapModeType) {
            OpenTab(tab->TabType());
            break;
        }
    _mapNotOpenedMessage->Content = fmt::format(
        "The file of “{}” could not be read, so the map was not opened. The file is left as it was.", Shortened(name));
    _mapNotOpenedPopup->Show();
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
