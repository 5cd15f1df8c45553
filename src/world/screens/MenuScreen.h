#pragma once

class MenuTabsHandler;

/// The home window and the three tabs.
MenuTabsHandler& AddMenuScreen();
/// Registers the template of a map's card in a tab.
void RegisterMapButton();
