/*
 * Tints the renderers below an object and puts their colours back. Initialize picks the renderers;
 * the first tint after a reset notes the current base colours, and later tints reuse those notes,
 * so that a tint is not mistaken for an original colour. Notes and materials are matched by
 * position alone, which is why both come from the same walk. A fade is a routine that calls
 * ChangeSkinColor frame by frame.
 */
#include "content/objects/ObjectSelectionSkin.h"

#include <ranges>

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/config/ColorStaticData.h"

using Logic::StaticData::ColorStaticData;

DEFINE_TYPE(ObjectSelectionSkin) {}

namespace {

constexpr const char* BaseColor = "_BaseColor";

// The first test compares exact types, so a class derived from SpriteRenderer passes it. A line
// renderer or particle emitter on the same object rules the renderer out.
bool TakesTint(const Renderer& renderer) {
    return &renderer.DynamicType() != &SpriteRenderer::StaticType() && !renderer.GetComponent<LineRenderer>() &&
           !renderer.GetComponent<ParticleEmitter>();
}

/// The renderers' own materials that have a base colour, always in the same order.
std::vector<Material*> TintableMaterials(const std::vector<Ref<Renderer>>& renderers) {
    std::vector<Material*> materials;
    for (Renderer* renderer : renderers) {
        if (!renderer) continue;
        for (const std::shared_ptr<Material>& material : renderer->OwnMaterials())
            if (material && material->HasProperty(BaseColor)) materials.push_back(material.get());
    }
    return materials;
}

} // namespace

void ObjectSelectionSkin::Initialize() {
    const std::vector<Renderer*> renderers = GetComponentsInChildren<Renderer>();
    _renderers.clear();
    for (Renderer* renderer : renderers | std::views::reverse)
        if (TakesTint(*renderer)) _renderers.push_back(renderer);
}

void ObjectSelectionSkin::CollectColors() {
    _colors.clear();
    for (const Material* material : TintableMaterials(_renderers)) _colors.push_back(material->GetColor(BaseColor));
}

void ObjectSelectionSkin::ChangeSkinColor(Color color) {
    // The object may have been recoloured since it was last tinted.
    if (!std::exchange(_tinted, true)) CollectColors();
    const std::vector<Material*> materials = TintableMaterials(_renderers);
    // The alpha comes from the saved colour, not the current one: a tint of (1, 0, 0, 1) over a
    // saved alpha of 0.4 becomes (1, 0, 0, 0.4).
    for (size_t i = 0; i < materials.size() && i < _colors.size(); ++i)
        materials[i]->SetColor(BaseColor, _colors[i].a != 1.f ? color.WithAlpha(_colors[i].a) : color);
}

void ObjectSelectionSkin::ChangeSkinToRed() { ChangeSkinColor(ColorStaticData::RedSelectionMaterialColor); }

void ObjectSelectionSkin::ChangeSkinToDefault() {
    // An object that is not tinted leaves here, before its own materials are asked for.
    if (!std::exchange(_tinted, false)) return;
    const std::vector<Material*> materials = TintableMaterials(_renderers);
    for (size_t i = 0; i < materials.size() && i < _colors.size(); ++i) materials[i]->SetColor(BaseColor, _colors[i]);
}

void ObjectSelectionSkin::ChangeSkinToRedForTime(float seconds) {
    // For 2 s this fades for 1 s, then holds the red for 0.5 s before the way back starts.
    StartFade(Color::White, ColorStaticData::RedSelectionMaterialColor, seconds / 2.f, true);
}

void ObjectSelectionSkin::ChangeSkinToDefault(float seconds) {
    StartFade(ColorStaticData::RedSelectionMaterialColor, Color::White, seconds, false);
}

void ObjectSelectionSkin::StartFade(Color from, Color to, float time, bool backToDefault) {
    // An older fade still running would write its colours over those of the new one.
    _changeSkinColorRoutine.Stop();
    _changeSkinColorRoutine = StartRoutine(Fade(from, to, time, backToDefault));
}

Routine ObjectSelectionSkin::Fade(Color from, Color to, float time, bool backToDefault) {
    // Starting at 0 with an inclusive end gives at least one step, even for a time of 0.
    for (float elapsed = 0.f; elapsed <= time;) {
        ChangeSkinColor(Lerp(from, to, Math::InverseLerp(0.f, time, elapsed)));
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    co_await RealSeconds{time / 2.f};
    ChangeSkinColor(to);
    // Cleared first, because ChangeSkinToDefault goes through StartFade, whose Stop would
    // otherwise act on the routine that is running this line.
    _changeSkinColorRoutine = {};
    if (backToDefault) ChangeSkinToDefault(time);
}
