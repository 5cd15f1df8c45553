/*
 * Derives the Standard shader's render state and keywords from a material's own properties. The
 * pointer overload of `SetMaterialKeywords` is the entry: it filters out other shaders, applies
 * the blend mode stored in `_Mode` from the `BlendSetups` table, then switches keywords by the
 * textures and emission colour present. `SetBlendMode` and `SetSmoothnessMapChannel` only store a
 * property, so the entry must run afterwards for the change to take effect.
 */
#include "editor/rendering/materials/StandardMaterialUtils.h"

#include <algorithm>

#include "engine/render/Material.h"

namespace Quorvex::Utils {
namespace {

// The bits of a material's global illumination flags.
constexpr int RealtimeEmissive = 1, BakedEmissive = 2, EmissiveIsBlack = 4;

// A tenth of one 8-bit colour step, about 0.0004: a channel of 1/255 counts as emitting, rounding
// noise around black does not.
constexpr float FaintestEmission = 0.1f / 255.f;
constexpr int ShadersOwnQueue = -1;
constexpr const char* SmoothnessChannel = "_SmoothnessTextureChannel";

struct BlendSetup {
    const char* RenderType;
    BlendFactor Source, Target;
    bool WritesDepth;
    int Queue;
};

// In the order of `BlendMode`.
constexpr BlendSetup BlendSetups[] = {
    {"", BlendFactor::One, BlendFactor::Zero, true, ShadersOwnQueue},
    {"TransparentCutout", BlendFactor::One, BlendFactor::Zero, true, RenderQueue::AlphaTest},
    {"Transparent", BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, false, RenderQueue::Transparent},
    {"Transparent", BlendFactor::One, BlendFactor::OneMinusSrcAlpha, false, RenderQueue::Transparent},
};

} // namespace

void StandardMaterialUtils::SetMaterialKeywords(Material* material) {
    if (!material || !material->GetShader() || material->GetShader()->Name != "Standard") return;
    SetupMaterialWithBlendMode(*material, GetBlendMode(*material));
    SetMaterialKeywords(*material, m_workflow);
}

void StandardMaterialUtils::SetupMaterialWithBlendMode(Material& material, BlendMode mode) {
    // The mode comes from a stored integer, so it can be out of range; -1 turns into a huge
    // `size_t` and is caught by the same test, leaving the material as it was.
    if (size_t(mode) >= std::size(BlendSetups)) return;
    const BlendSetup& setup = BlendSetups[size_t(mode)];
    material.Tags["RenderType"] = setup.RenderType;
    material.SetInt("_SrcBlend", int(setup.Source));
    material.SetInt("_DstBlend", int(setup.Target));
    material.SetInt("_ZWrite", setup.WritesDepth);
    // All three keywords are written each time, so going from Fade to Cutout also turns
    // `_ALPHABLEND_ON` off; for Opaque all three end up off.
    SetKeyword(material, "_ALPHATEST_ON", mode == BlendMode::Cutout);
    SetKeyword(material, "_ALPHABLEND_ON", mode == BlendMode::Fade);
    SetKeyword(material, "_ALPHAPREMULTIPLY_ON", mode == BlendMode::Transparent);
    material.SetQueue(setup.Queue);
}

void StandardMaterialUtils::SetMaterialKeywords(Material& material, WorkflowMode workflow) {
    const auto has = [&](const char* texture) { return material.GetTexture(texture) != nullptr; };
    SetKeyword(material, "_NORMALMAP", has("_BumpMap") || has("_DetailNormalMap"));
    // Dielectric matches neither test, so both map keywords keep the state they had.
    if (workflow == WorkflowMode::Metallic) SetKeyword(material, "_METALLICGLOSSMAP", has("_MetallicGlossMap"));
    if (workflow == WorkflowMode::Specular) SetKeyword(material, "_SPECGLOSSMAP", has("_SpecGlossMap"));
    SetKeyword(material, "_PARALLAXMAP", has("_ParallaxMap"));
    SetKeyword(material, "_DETAIL_MULX2", has("_DetailAlbedoMap") || has("_DetailNormalMap"));

    const bool emits = ShouldEmissionBeEnabled(material, material.GetColor("_EmissionColor"));
    SetKeyword(material, "_EMISSION", emits);
    if (material.HasProperty(SmoothnessChannel))
        SetKeyword(material, "_SMOOTHNESS_TEXTURE_ALBEDO_CHANNEL_A",
                   GetSmoothnessMapChannel(material) == SmoothnessMapChannel::AlbedoAlpha);

    int& flags = material.GlobalIlluminationFlags;
    // Flags of 2 (baked) with a black colour become 2 | 4 = 6; a bright colour later gives 6 & ~4
    // = 2. With neither emissive bit set, the flags are left alone.
    if (flags & (RealtimeEmissive | BakedEmissive)) flags = emits ? flags & ~EmissiveIsBlack : flags | EmissiveIsBlack;
}

StandardMaterialUtils::BlendMode StandardMaterialUtils::GetBlendMode(const Material& material) {
    return BlendMode(material.GetInt("_Mode"));
}

void StandardMaterialUtils::SetBlendMode(Material& material, BlendMode mode) { material.SetInt("_Mode", int(mode)); }

StandardMaterialUtils::SmoothnessMapChannel StandardMaterialUtils::GetSmoothnessMapChannel(const Material& material) {
    const bool inAlbedo = material.GetInt(SmoothnessChannel) == int(SmoothnessMapChannel::AlbedoAlpha);
    // Any stored value other than 1 reads as `SpecularMetallicAlpha`, so callers see just the two
    // named channels.
    return inAlbedo ? SmoothnessMapChannel::AlbedoAlpha : SmoothnessMapChannel::SpecularMetallicAlpha;
}

void StandardMaterialUtils::SetSmoothnessMapChannel(Material& material, SmoothnessMapChannel channel) {
    material.SetInt(SmoothnessChannel, int(channel));
}

bool StandardMaterialUtils::ShouldEmissionBeEnabled(const Material& material, Color color) {
    // The brightest channel decides, so pure blue emits; the realtime bit counts as emitting even
    // when the colour is black.
    return std::max({color.r, color.g, color.b}) > FaintestEmission ||
           (material.GlobalIlluminationFlags & RealtimeEmissive);
}

void StandardMaterialUtils::SetKeyword(Material& material, std::string_view keyword, bool state) {
    material.SetKeyword(keyword, state);
}

} // namespace Quorvex::Utils
