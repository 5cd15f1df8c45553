/*
 * Keeps the list of vehicles that can be picked and makes them available as resources. Each entry
 * ties an id to a name and a build function; the id gives the template's path, and building the
 * template looks the entry up again by that id. The settings asset loads those templates in turn,
 * so they are registered before it.
 */
#include "world/vehicles/Vehicles.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Resources.h"
#include "vehicles/base/VehicleController.h"
#include "vehicles/ground/GroundDetection.h"
#include "vehicles/settings/Settings.h"
#include "world/player/Player.h"
#include "world/vehicles/Grounds.h"
#include "world/vehicles/bike/Motorbike.h"
#include "world/vehicles/cars/CarDesign.h"
#include "world/vehicles/truck/Truck.h"

using namespace Zelvan;

namespace {

constexpr const char* GroundTablePath = "Prefabs/GroundDetection";

// Wraps a design in a function of the type that VehicleEntry::Build needs. A plain function
// pointer cannot carry the design along, so it is a template argument.
template <CarDesign (*Design)()> void Car(SceneObject& root) { BuildCar(root, Design()); }

constexpr VehicleEntry Catalogue[] = {
    {StartVehicleId, "Hatchback", true, Car<CarDesigns::Hatchback>},
    {"coupe", "Coupe", true, Car<CarDesigns::Coupe>},
    {"pickup", "Pickup", true, Car<CarDesigns::Pickup>},
    {"van", "Van", true, Car<CarDesigns::Van>},
    {"motorbike", "Motorbike", false, BuildMotorbike},
    {"truck", "Truck", false, BuildTruck},
};

std::shared_ptr<Asset> MakeSettings() {
    auto settings = std::make_shared<Settings>();
    settings->GameSettings->LayerForAiDetection = {Chassis::AiDetectionLayer};
    // The available vehicles come out in the order of the catalogue, with the start vehicle first.
    for (const VehicleEntry& vehicle : Catalogue)
        settings->GameSettings->AvailableVehicles.push_back(
            Resources::LoadTemplate<VehicleController>(VehicleTemplatePath(vehicle.Id)));
    settings->ResourcesSettings->DefaultGroundDetection = Resources::LoadTemplate<GroundDetection>(GroundTablePath);
    AssignPlayerTemplates(*settings->ResourcesSettings);
    return settings;
}

} // namespace

std::span<const VehicleEntry> VehicleCatalogue() { return Catalogue; }

std::string VehicleTemplatePath(std::string_view id) { return "Prefabs/Vehicles/" + std::string(id); }

void BuildVehicle(SceneObject& root, std::string_view id) {
    const VehicleEntry* vehicle = std::ranges::find(Catalogue, id, &VehicleEntry::Id);
    // Thrown before anything is added, so an unknown id leaves the root as it was.
    if (vehicle == std::end(Catalogue)) throw std::invalid_argument("There is no vehicle " + std::string(id));
    vehicle->Build(root);
    // Every build function must put a VehicleController on the root itself, since the pointer is
    // used unchecked.
    root.GetComponent<VehicleController>()->VehicleName = vehicle->Name;
}

void RegisterVehicles() {
    Layers::SetName(Chassis::AiDetectionLayer, "AiDetection");
    Layers::SetName(Chassis::TrailerConnectorLayer, "TrailerConnector");
    // The lambda keeps only a view of the id, which stays valid because the catalogue's ids are
    // string literals.
    for (const VehicleEntry& vehicle : Catalogue)
        Resources::RegisterTemplate(VehicleTemplatePath(vehicle.Id),
                                    [id = vehicle.Id](SceneObject& root) { BuildVehicle(root, id); });
    Resources::RegisterTemplate(GroundTablePath, BuildGroundTable);
    Resources::RegisterAsset(Settings::ResourcePath, MakeSettings);
}
