#pragma once

struct VehicleRig;

/// Gives a vehicle its sound component, with the sources and clips that suit its engine.
void FitSounds(const VehicleRig& rig);
