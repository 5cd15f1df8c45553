#pragma once

/// Registers the game proper: the first scene, the menu, the maps, their templates and the configuration records.
void RegisterGame();
