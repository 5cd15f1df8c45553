/*
 * Shows glass breaking and being repaired. InitDamageObject records the renderer's materials and
 * hides the shards; DoDeath swaps in the broken material or hides the renderer, then plays shards
 * and sound, and RestoreObject reverses the visible changes.
 */
#include "vehicles/damage/GlassDO.h"

#include "engine/core/TypeBuilder.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "vehicles/car/CarController.h"
#include "vehicles/sound/VehicleSFX.h"

namespace Zelvan {

DEFINE_TYPE(GlassDO) { FIELDS(BrokenGlassMaterial, ShardsParticles, GlassMaterialIndex, SoundShardsType); }

void GlassDO::InitDamageObject() {
    // Tested before the base call, which sets the flag. A second run could record the broken
    // material as the default.
    if (IsInited) return;
    DamageableObject::InitDamageObject();
    if (ShardsParticles) ShardsParticles->Object().SetActive(false);
    if (auto* car = GetComponentInParent<CarController>()) VehicleSFX = car->VehicleSFX();

    Renderer = GetComponent<::Renderer>();
    if (!Renderer) return;
    Materials = Renderer->SharedMaterials;
    if (size_t(GlassMaterialIndex) < Materials.size()) DefaultGlassMaterial = Materials[size_t(GlassMaterialIndex)];
}

void GlassDO::ShowMaterial(std::shared_ptr<Material> material) {
    // A negative index turns into a huge size_t and is rejected by the same test.
    if (!Renderer || size_t(GlassMaterialIndex) >= Materials.size()) return;
    Materials[size_t(GlassMaterialIndex)] = std::move(material);
    Renderer->SharedMaterials = Materials;
}

void GlassDO::DoDeath() {
    if (BrokenGlassMaterial) ShowMaterial(BrokenGlassMaterial);
    else if (Renderer) Renderer->SetEnabled(false);

    if (ShardsParticles) {
        // The object has been inactive since initialisation, so it is switched on before its
        // particles play.
        ShardsParticles->Object().SetActive(true);
        ShardsParticles->Play();
    }
    if (VehicleSFX) VehicleSFX->PlayGlassShards(SoundShardsType, GetTransform().Position());
}

void GlassDO::RestoreObject() {
    DamageableObject::RestoreObject();
    if (BrokenGlassMaterial) ShowMaterial(DefaultGlassMaterial);
    else if (Renderer) Renderer->SetEnabled(true);
    if (ShardsParticles) ShardsParticles->Object().SetActive(false);
}

} // namespace Zelvan
