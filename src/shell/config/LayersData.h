#pragma once

#include <initializer_list>

#include "engine/core/Enum.h"
#include "engine/scene/Layers.h"

namespace Logic::StaticData {

/// A value's name is the name of the engine layer with that number.
enum class LayerType { Default, TransparentFX, IgnoreRaycast, Ground, Water, UI, CameraControl, Building };
DESCRIBE_ENUM(LayerType, Default, TransparentFX, IgnoreRaycast, Ground, Water, UI, CameraControl, Building)

} // namespace Logic::StaticData

namespace LayersData {

/// The layer numbers of the game, for builders.
inline constexpr int Ground = int(Logic::StaticData::LayerType::Ground);
inline constexpr int CameraControl = int(Logic::StaticData::LayerType::CameraControl);
inline constexpr int Building = int(Logic::StaticData::LayerType::Building);
inline constexpr int WorldUI = 9;

/// Gives the engine the names of the game's layers.
void NameLayers();

LayerMask LayerByType(Logic::StaticData::LayerType type);
LayerMask LayerByTypes(std::initializer_list<Logic::StaticData::LayerType> types);
/// These two give the layer's number, or -1, and not a mask.
int LayerMaskByType(Logic::StaticData::LayerType type);
int LayerMaskByName(std::string_view name);

} // namespace LayersData
