#pragma once

#include "world/vehicles/cars/CarDesign.h"

/// The seats, the dashboard with its gauges, the steering wheel and the driver's point of view.
void AddCabin(Zelvan::CarController& car, const CarShape& shape);
