#pragma once

/// Registers the configuration records of the windows, the vehicles and the maps. The inventory registers its own.
void RegisterRecords();
