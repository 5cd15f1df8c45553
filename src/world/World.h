#pragma once

/// Registers every scene, template and asset of the program with a runtime that has just begun.
void RegisterWorld();

/// The scene that the program starts in, unless it is told another.
inline constexpr const char* FirstSceneName = "Bootstrap";
