#pragma once

#include "engine/scene/Asset.h"

namespace Quorvex::Vircom {

/// The settings of a pipeline that replaces the engine's standard one.
class RenderPipelineAsset : public Asset {
public:
    int MsaaSampleCount = 1;
};
class LeanPipelineAsset : public RenderPipelineAsset {};
class FullPipelineAsset : public RenderPipelineAsset {};

/// What the program draws with. The game runs the standard pipeline on a flat screen, and sets none of these.
struct GraphicsSettingsExt {
    /// Null for the standard pipeline.
    static inline std::shared_ptr<RenderPipelineAsset> renderPipelineAsset;
    /// Whether a headset's display is running.
    static inline bool xrDisplayRunning = false;
    /// OpenGL ES 3.0 has none.
    static inline bool supportsGeometryShaders = false;
};

} // namespace Quorvex::Vircom
