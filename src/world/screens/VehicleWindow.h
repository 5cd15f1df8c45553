#pragma once

inline constexpr const char* VehicleWindowPath = "UI/VehicleSelection/Window";

/// Registers the templates of the vehicle window and of its items.
void RegisterVehicleWindow();
