/*
 * Works out which render pipeline is installed and answers questions that depend on it, such as
 * shader names, property ids and sample counts. `Describe` turns the pipeline asset into a small
 * record, `Detected` keeps that record for the whole process, and the accessors read from it. The
 * record does not follow later changes of the asset, so `Detect` has to be called after another
 * pipeline is installed.
 */
#include "editor/rendering/RenderPipelineInfo.h"

#include <algorithm>

#include "editor/rendering/GraphicsSettingsExt.h"
#include "editor/rendering/materials/MaterialExt.h"
#include "engine/core/Log.h"
#include "engine/platform/Quality.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"

namespace Quorvex::Vircom {
namespace {

struct Pipeline {
    RPType Type = RPType::Unknown;
    std::string Shader, TerrainShader;
    PropertyId Color = "_Color", MainTexture = "_MainTex";
    std::vector<std::string> AssetNames; ///< In the order of `GraphicsQuality`.
};

Pipeline Describe(const RenderPipelineAsset* asset) {
    // No asset means the standard pipeline. The fields left out keep their defaults, so the
    // terrain shader name is empty and there are no asset names.
    if (!asset) return {RPType::Standard, "Standard"};
    if (dynamic_cast<const FullPipelineAsset*>(asset))
        return {RPType::ScriptableFull, "Full/Lit", "Full/TerrainLit", "_BaseColor", "_BaseColorMap"};
    if (dynamic_cast<const LeanPipelineAsset*>(asset)) {
        Pipeline lean{RPType::ScriptableLean, "Lean/Lit", "Lean/TerrainLit", "_BaseColor", "_BaseMap"};
        // The order must match `GraphicsQuality`, whose values index this list: `Medium` is 1 and
        // finds the name that starts with "MidQuality_".
        for (const char* quality : {"HighQuality_", "MidQuality_", "LowQuality_"})
            lean.AssetNames.push_back(quality + ShortTypeName(typeid(LeanPipelineAsset)));
        return lean;
    }
    // An unfamiliar asset is logged by its dynamic type and described as `Unknown`, with empty
    // shader names and the default property ids.
    Log::Info("{}", FullTypeName(typeid(*asset)));
    return {};
}

// Filled on the first call. It returns a reference that can be written to, through which `Detect`
// replaces the record.
Pipeline& Detected() {
    static Pipeline pipeline = Describe(GraphicsSettingsExt::renderPipelineAsset.get());
    return pipeline;
}

} // namespace

// The two drawing flags go back to their defaults as well, so any other choice has to be made
// after this call.
void RenderPipelineInfo::Detect() {
    ForceUseRenderTextures = false;
    UseForegroundLayerForUI = true;
    Detected() = Describe(GraphicsSettingsExt::renderPipelineAsset.get());
}

RPType RenderPipelineInfo::Type() { return Detected().Type; }
const std::string& RenderPipelineInfo::DefaultShaderName() { return Detected().Shader; }
const std::string& RenderPipelineInfo::DefaultTerrainShaderName() { return Detected().TerrainShader; }
PropertyId RenderPipelineInfo::ColorPropertyID() { return Detected().Color; }
PropertyId RenderPipelineInfo::MainTexturePropertyID() { return Detected().MainTexture; }

int RenderPipelineInfo::MSAASampleCount() {
    if (Type() == RPType::Standard) return Quality::Current().Samples;
    const auto& asset = GraphicsSettingsExt::renderPipelineAsset;
    // The type comes from the last detection but the asset is read now, so the asset may be null
    // even under a scriptable type. That case and an unknown pipeline both count as one sample.
    return asset && Type() != RPType::Unknown ? asset->MsaaSampleCount : 1;
}

std::shared_ptr<Material> RenderPipelineInfo::DefaultMaterial() {
    return Resources::Shared("Vircom/DefaultMaterial", [] {
        auto material = std::make_shared<Material>(Shader::Find(DefaultShaderName()));
        MaterialExt::Color(*material, Color::White);
        return material;
    });
}

std::shared_ptr<Material> RenderPipelineInfo::DefaultTerrainMaterial() {
    return Resources::Shared("Vircom/DefaultTerrainMaterial",
                             [] { return std::make_shared<Material>(Shader::Find(DefaultTerrainShaderName())); });
}

bool RenderPipelineInfo::IsBuiltInRendererPipelineAssetName(std::string_view name) {
    return std::ranges::count(Detected().AssetNames, name) > 0;
}

std::optional<std::string> RenderPipelineInfo::GetBuiltInRendererPipelineAssetName(GraphicsQuality quality) {
    const std::vector<std::string>& names = Detected().AssetNames;
    // Only the lean pipeline fills the list; for the others it is empty, and every quality gives
    // no name.
    return size_t(quality) < names.size() ? std::optional(names[size_t(quality)]) : std::nullopt;
}

std::shared_ptr<Asset> RenderPipelineInfo::LoadBuiltInRendererPipelineAsset(GraphicsQuality quality) {
    const std::optional<std::string> name = GetBuiltInRendererPipelineAssetName(quality);
    // Without a name nothing is loaded, and the caller gets null.
    return name ? Resources::Load<RenderPipelineAsset>(*name) : nullptr;
}

void RenderPipelineInfo::LegacyUITransparencyFix() {
    const auto canvasMaterial = Resources::Load<Material>("Materials/UI/Default/OnTop");
    const auto shader = Shader::Find("UI/Default2020");
    // The material is left as it is unless both it and the shader were found.
    if (canvasMaterial && shader) canvasMaterial->SetShader(shader);
}

bool RenderPipelineInfo::IsXRDevicePresent() { return GraphicsSettingsExt::xrDisplayRunning; }

void RenderPipelineInfo::XRFix(Camera& camera) {
    // With both settings already off there is nothing to do, so repeated calls for a camera
    // neither log nor write again.
    if (Type() != RPType::Standard || !IsXRDevicePresent() || !(camera.AllowMsaa || camera.AllowHdr)) return;
    Log::Info("XRDevice present. Setting camera {} allowMSSA and allowHDR to false", camera.Object().Name);
    camera.AllowMsaa = camera.AllowHdr = false;
}

} // namespace Quorvex::Vircom
