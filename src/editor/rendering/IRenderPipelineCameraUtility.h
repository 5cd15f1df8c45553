#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"

class Camera;

namespace Quorvex::Vircom {

/// Camera settings that only a scriptable pipeline has. The standard pipeline registers no such service.
class IRenderPipelineCameraUtility {
public:
    virtual ~IRenderPipelineCameraUtility() = default;

    Event<Camera&, bool> PostProcessingEnabled;

    virtual void EnablePostProcessing(Camera& camera, bool enabled) = 0;
    virtual bool IsPostProcessingEnabled(const Camera& camera) const = 0;
    virtual void SetBackgroundColor(Camera& camera, Color color) = 0;
    virtual void ResetCullingMask(Camera& camera) = 0;
    /// Lets one camera draw over the other's image.
    virtual void Stack(Camera& baseCamera, Camera& overlayCamera) = 0;
    virtual void RequiresDepthTexture(Camera& camera, bool required) = 0;
};

} // namespace Quorvex::Vircom
