/*
 * Keeps the layer names in a table indexed by layer number.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <string>

namespace {

std::array<std::string, Layers::Count> names = {"Default", "TransparentFX", "IgnoreRaycast", "", "Water", "UI"};

} // namespace

void Layers::SetName(int layer, std::string_view name) { names.at(size_t(layer)) = name; }

int Layers::Find(std::string_view name) {
    // Layers beyond the initial names have empty ones, so an empty name is refused instead of
    // matching one.
    for (int layer = 0; layer < Count && !name.empty(); ++layer)
        if (names[size_t(layer)] == name) return layer;
    return -1;
}
