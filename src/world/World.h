#pragma once

#include <string_view>

/// Registers every scene, template and asset of the program with a runtime that has just begun.
void RegisterWorld();

/// The scene that the program starts in, unless it is told another.
inline constexpr const char* FirstSceneName = "Bootstrap";

/// Starts the program in any scene. The menu and the maps need the services of the first scene, which is therefore
/// built ahead of them; a map opens in Sandbox mode.
void StartInScene(std::string_view name);
