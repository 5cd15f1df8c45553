#include "world/showcase/VehicleStarter.h"

#include "engine/core/TypeBuilder.h"
#include "vehicles/base/VehicleController.h"

// Before the drivers start, which expect a car that is ready.
DEFINE_TYPE(VehicleStarter) { type.Order(-1); }

void VehicleStarter::OnStart() {
    auto* vehicle = GetComponent<Zelvan::VehicleController>();
    if (!vehicle) return;
    vehicle->Initialize();
    vehicle->Activate();
}
