#pragma once

#include "editor/rendering/RenderPipelineInfo.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

/// Switches its object on or off under one kind of render pipeline.
class RenderPipelineSetActive : public Component {
    DECLARE_TYPE(RenderPipelineSetActive, Component)

public:
    RPType PipelineType = RPType::Unknown;
    bool IsActive = false;

    void OnCreate() override;
};

} // namespace Quorvex::Vircom
