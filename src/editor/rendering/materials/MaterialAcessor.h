/*
 * Gives one material slot getters and setters by forwarding them to `MaterialExt`. An instance
 * holds just the object and the slot index; the material is looked up again through `Material()`
 * for each property call, so getters can throw as well as setters. That material is the renderer's
 * shared one, so a change shows on whatever else uses it.
 */
#pragma once

#include "editor/rendering/materials/MaterialExt.h"
#include "engine/scene/SceneObject.h"

namespace Quorvex::Vircom {

/// One material slot of an object's renderer, as plain properties.
class MaterialAcessor {
public:
    MaterialAcessor(SceneObject& object, int materialIndex) : m_object(&object), m_materialIndex(materialIndex) {}

    /// Throws when the object has no such slot.
    ::Material& Material() const;

    std::shared_ptr<Texture> MainTexture() const { return MaterialExt::MainTexture(Material()); }
    void SetMainTexture(const std::shared_ptr<Texture>& texture) { MaterialExt::MainTexture(Material(), texture); }
    ::Color Color() const { return MaterialExt::Color(Material()); }
    void SetColor(::Color color) { MaterialExt::Color(Material(), color); }
    std::shared_ptr<Texture> NormalTexture() const { return MaterialExt::NormalTexture(Material()); }
    void SetNormalTexture(const std::shared_ptr<Texture>& texture) { MaterialExt::NormalTexture(Material(), texture); }
    std::shared_ptr<Texture> NormalTextureZeroSmoothness() const { return NormalTexture(); }
    // The explicit 0 also writes `_Smoothness` where the shader has it; `SetNormalTexture` leaves
    // that property alone.
    void SetNormalTextureZeroSmoothness(const std::shared_ptr<Texture>& texture) {
        MaterialExt::NormalTexture(Material(), texture, 0.f);
    }

private:
    Ref<SceneObject> m_object;
    int m_materialIndex;
};

} // namespace Quorvex::Vircom
