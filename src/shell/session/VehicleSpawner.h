#pragma once

#include "shell/config/StaticDataService.h"

namespace Code::Logic::Vehicles {

class IVehicleSpawner : public Services::IService {
public:
    /// The new vehicle takes the place of the player's car. An unknown id logs an error.
    virtual void CreatePlayerVehicle(const std::string& id) = 0;
};

class VehicleSpawner : public Tracked, public IVehicleSpawner {
public:
    explicit VehicleSpawner(Services::StaticData::IStaticDataService& staticDataService)
        : _staticDataService(&staticDataService) {}

    void CreatePlayerVehicle(const std::string& id) override;

private:
    Ref<Services::StaticData::IStaticDataService> _staticDataService;
};

} // namespace Code::Logic::Vehicles
