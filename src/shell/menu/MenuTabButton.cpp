/*
 * A click records the button's tab for analytics, where a later map click reads it, and then has
 * the tabs handler open that tab.
 */
#include "shell/menu/MenuTabButton.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "shell/analytics/AM_Analytics.h"
#include "shell/menu/MenuTabsHandler.h"

DEFINE_TYPE(MenuTabButton) { FIELDS(_button, _tabType); }

void MenuTabButton::Initialize(MenuTabsHandler& tabs) {
    _button->OnClick.Subscribe(this, [this, handler = Ref(&tabs)] {
        AM_Analytics::SelectedMenuTab = _tabType;
        handler->OpenTab(_tabType);
    });
}
