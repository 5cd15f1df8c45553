#pragma once

inline constexpr const char* ShowcaseSceneName = "VehicleShowcase";

/// Registers the scene in which the player walks among the vehicles, boards them, and joins a race.
void RegisterShowcase();
