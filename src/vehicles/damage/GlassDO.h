#pragma once

#include "vehicles/damage/DamageableObject.h"
#include "vehicles/sound/GlassShardsType.h"

class Material;
class ParticleEmitter;
class Renderer;

namespace Zelvan {

class VehicleSFX;

/// A part that shatters.
class GlassDO : public DamageableObject {
    DECLARE_TYPE(GlassDO, DamageableObject)

public:
    std::shared_ptr<Material> BrokenGlassMaterial; ///< Without one, broken glass is hidden.
    Ref<ParticleEmitter> ShardsParticles;
    int GlassMaterialIndex = 0;
    GlassShardsType SoundShardsType = GlassShardsType::None;

    void InitDamageObject() override;
    void DoDeath() override;
    void RestoreObject() override;

protected:
    /// Puts a material into the glass slot of the renderer, if there is one.
    void ShowMaterial(std::shared_ptr<Material> material);

    Ref<::Renderer> Renderer;
    std::vector<std::shared_ptr<Material>> Materials;
    std::shared_ptr<Material> DefaultGlassMaterial;
    Ref<Zelvan::VehicleSFX> VehicleSFX;
};

} // namespace Zelvan
