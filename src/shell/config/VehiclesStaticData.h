#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Asset.h"

class SceneObject;
class Sprite;

struct VehicleData {
    std::string ID;
    std::string Name;
    Ref<SceneObject> Template; ///< Its root carries a `VehicleController`.
    std::shared_ptr<Sprite> Icon;
};

/// The vehicles that the player can pick.
class VehiclesStaticData : public Asset {
public:
    std::vector<::VehicleData> VehicleData;

    /// Null for an unknown id.
    const ::VehicleData* TryGetVehicleData(std::string_view id) const {
        for (const ::VehicleData& vehicle : VehicleData)
            if (vehicle.ID == id) return &vehicle;
        return nullptr;
    }
};
