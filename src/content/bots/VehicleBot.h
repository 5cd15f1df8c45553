#pragma once

#include "content/objects/InventoryObject.h"

namespace Code::Infrastructure::AssetManagement {
class IAssetProvider;
}
namespace Zelvan {
class AIPath;
class TrailerController;
class VehicleController;
} // namespace Zelvan

/// A placed bot car: a still model while the map is edited, and a real car with a driver while a scenario plays.
class VehicleBot : public InventoryObject {
    DECLARE_TYPE(VehicleBot, InventoryObject)

public:
    Ref<::SceneObject> _modelContainer; ///< Also holds the solid colliders, since the real car appears in its place.
    Ref<Zelvan::AIPath> AIPath;

    /// The real car; null unless a scenario plays.
    Zelvan::VehicleController* Vehicle() const { return _vehicle; }

    /// Without a template for the real car it logs an error and stays as it is.
    void ActivateVehicle();
    void DeactivateVehicle();

    // The model has no vehicle components, so placing it has nothing to switch or reset.
    void DisableVehicleComponents() {}
    void EnableVehicleComponents() {}
    void ResetModelPosition() {}
    /// For a bot whose model is a working vehicle.
    void SwitchVehicleComponents(bool on);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void StartVehicle(Zelvan::VehicleController& vehicle);
    void SwitchBody(bool on);
    void SwitchWheels(bool on);

    Ref<Zelvan::TrailerController> _trailerController;
    Ref<Code::Infrastructure::AssetManagement::IAssetProvider> _assetProvider;
    Ref<Zelvan::VehicleController> _vehicle;
};
