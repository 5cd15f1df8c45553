#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/PropertyBlock.h"

class Asset;
class Camera;
class Material;

namespace Quorvex::Vircom {

enum class RPType { Unknown, Standard, ScriptableFull, ScriptableLean };
enum class GraphicsQuality { High, Medium, Low };

/// What the editor's drawing code needs to know of the render pipeline, which is detected on first use.
class RenderPipelineInfo {
public:
    /// Overlay cameras draw into textures even where their window leaves that to the pipeline.
    static inline bool ForceUseRenderTextures = false;
    static inline bool UseForegroundLayerForUI = true;
    /// With it, the lean pipeline takes no command buffers, like the full one.
    static inline bool UseRenderGraph = false;

    /// Detects the pipeline anew, for whoever has installed another one.
    static void Detect();

    static RPType Type();
    static bool UseRenderTextures() { return ForceUseRenderTextures; }
    /// Empty where the pipeline has none.
    static const std::string& DefaultShaderName();
    static const std::string& DefaultTerrainShaderName();
    static PropertyId ColorPropertyID();
    static PropertyId MainTexturePropertyID();
    static int MSAASampleCount();
    /// Shared, and white.
    static std::shared_ptr<Material> DefaultMaterial();
    static std::shared_ptr<Material> DefaultTerrainMaterial();

    static bool IsBuiltInRendererPipelineAssetName(std::string_view name);
    static std::optional<std::string> GetBuiltInRendererPipelineAssetName(GraphicsQuality quality);
    static std::shared_ptr<Asset> LoadBuiltInRendererPipelineAsset(GraphicsQuality quality);
    static void LegacyUITransparencyFix();

    static bool IsXRDevicePresent();
    static bool IsXRDeviceResent() { return IsXRDevicePresent(); }
    /// A headset under the standard pipeline cannot show overlays on a camera with MSAA or HDR.
    static void XRFix(Camera& camera);
};

} // namespace Quorvex::Vircom
