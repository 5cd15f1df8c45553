#pragma once

#include <string_view>

/// Registers the game proper: the first scene, the menu, the maps, their templates and the configuration records.
void RegisterGame();

/// Does what the first scene and the menu would have done before that scene, if it is one of the game's.
void PrepareGameScene(std::string_view name);
