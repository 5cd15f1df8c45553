#pragma once

#include "editor/handles/BaseHandleInput.h"
#include "engine/input/KeyCode.h"

namespace Quorvex::Gripworks {

class PositionHandle;

/// Adds the move handle's snapping keys.
class PositionHandleInput : public BaseHandleInput {
    DECLARE_TYPE(PositionHandleInput, BaseHandleInput)

public:
    KeyCode VertexSnappingKey = KeyCode::V;
    KeyCode VertexSnappingToggleKey = KeyCode::LeftShift; ///< With it, the snapping key switches snapping for good.
    KeyCode SnapToGroundKey = KeyCode::None;

    /// Null when its handle is of another kind.
    Gripworks::PositionHandle* PositionHandle() const;

    void OnFrame() override;

protected:
    virtual bool BeginVertexSnappingAction() const;
    virtual bool EndVertexSnappingAction() const;
    virtual bool VertexSnappingToggleAction() const;
    virtual bool SnapToGroundAction() const;
};

} // namespace Quorvex::Gripworks
