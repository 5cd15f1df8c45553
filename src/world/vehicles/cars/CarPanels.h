#pragma once

#include "world/vehicles/cars/CarSkin.h"

/// Makes a scene object of every part of the skin: the shell, panels that come loose, and the rig's windows and lamps.
void AddCarParts(VehicleRig& rig, const CarSkin& skin, const CarShape& shape);
