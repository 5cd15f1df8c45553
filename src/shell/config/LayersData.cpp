/*
 * Names the engine's layers and turns layer types into numbers and masks. The look-ups go by name,
 * so NameLayers must run first.
 */
#include "shell/config/LayersData.h"

using Logic::StaticData::LayerType;

namespace LayersData {

void NameLayers() {
    for (const EnumEntry& entry : EnumEntries(LayerType{})) Layers::SetName(int(entry.Value), entry.Name);
    // WorldUI has no LayerType value, so the loop above does not reach it.
    Layers::SetName(WorldUI, "WorldUI");
}

LayerMask LayerByType(LayerType type) { return Layers::Bit(LayerMaskByType(type)); }

LayerMask LayerByTypes(std::initializer_list<LayerType> types) {
    // An empty list leaves the mask at 0.
    LayerMask mask = 0;
    for (const LayerType type : types) mask |= LayerByType(type);
    return mask;
}

int LayerMaskByType(LayerType type) { return LayerMaskByName(EnumName(type)); }

int LayerMaskByName(std::string_view name) { return Layers::Find(name); }

} // namespace LayersData
