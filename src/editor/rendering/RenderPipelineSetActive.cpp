/*
 * Applies `IsActive` to the object once, at creation, if the detected pipeline is the chosen one.
 */
#include "editor/rendering/RenderPipelineSetActive.h"

#include "engine/core/TypeBuilder.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(RenderPipelineSetActive) { FIELDS(PipelineType, IsActive); }

void RenderPipelineSetActive::OnCreate() {
    if (PipelineType == RenderPipelineInfo::Type()) Object().SetActive(IsActive);
}

} // namespace Quorvex::Vircom
