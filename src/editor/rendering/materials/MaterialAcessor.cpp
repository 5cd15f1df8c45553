/*
 * Finds the material anew on each call, and reports an empty slot with the same
 * `std::out_of_range` as an index past the end.
 */
#include "editor/rendering/materials/MaterialAcessor.h"

#include <stdexcept>

#include "engine/render/Renderer.h"

namespace Quorvex::Vircom {

Material& MaterialAcessor::Material() const {
    const Ref<Renderer> renderer = m_object->GetComponent<Renderer>();
    const auto& material = renderer->SharedMaterials.at(size_t(m_materialIndex));
    if (!material) throw std::out_of_range("the material slot is empty");
    return *material;
}

} // namespace Quorvex::Vircom
