#pragma once

#include <span>
#include <string>
#include <string_view>

class SceneObject;

/// A vehicle that the player can pick.
struct VehicleEntry {
    std::string_view Id; ///< Ends up in players' map files, so it never changes.
    std::string_view Name;
    bool IsCar; ///< The cars also exist as bots.
    void (*Build)(SceneObject& root);
};

inline constexpr std::string_view StartVehicleId = "hatchback";

std::span<const VehicleEntry> VehicleCatalogue();
/// The resource path of a vehicle's template, whose root carries its `VehicleController`.
std::string VehicleTemplatePath(std::string_view id);
/// Builds a whole vehicle on `root`, without a driver. Its origin lies on the ground and its body is kinematic until
/// it is activated. An unknown id throws.
void BuildVehicle(SceneObject& root, std::string_view id);

/// Registers the vehicles' templates, the ground table and the "Settings" asset.
void RegisterVehicles();
