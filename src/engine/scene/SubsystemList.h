#pragma once

#include "engine/scene/Subsystem.h"

/// The subsystems that exist, as the main loop sees them.
namespace SubsystemList {

/// Gives each its turn, in the order in which they were made.
void Run(void (Subsystem::*turn)());
void FreeAll();

} // namespace SubsystemList
