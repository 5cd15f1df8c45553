/*
 * Turns key presses into the snapping modes of a move handle. Each frame it first ends snapping on
 * a released key, wherever the pointer is, and takes new presses only while the pointer is over
 * the handle's active window and the view is not being moved. The keys are read through virtual
 * methods, which a subclass can replace.
 */
#include "editor/handles/move/PositionHandleInput.h"

#include "editor/core/input/IInput.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/handles/move/PositionHandle.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Gripworks {

DEFINE_TYPE(PositionHandleInput) {
    type.Order(-65);
    FIELDS(VertexSnappingKey, VertexSnappingToggleKey, SnapToGroundKey);
}

PositionHandle* PositionHandleInput::PositionHandle() const {
    return dynamic_cast<Gripworks::PositionHandle*>(Handle());
}

void PositionHandleInput::OnFrame() {
    BaseHandleInput::OnFrame();
    Gripworks::PositionHandle* handle = PositionHandle();
    if (!handle || !CanDriveHandle()) return;
    // A key that is let go anywhere counts, or snapping would stay on with no key held.
    if (EndVertexSnappingAction()) handle->SetIsInVertexSnappingMode(false);

    Vircom::RuntimeTools& tools = Editor().Tools();
    if (tools.IsViewing() || !handle->IsWindowActive() || !handle->Window()->IsPointerOver()) return;
    // Written every frame that gets this far, so a value set elsewhere does not last.
    handle->SnapToGround = SnapToGroundAction();
    if (!BeginVertexSnappingAction()) return;
    handle->SetIsInVertexSnappingMode(true);
    // Releasing the snapping key ends only the handle's own mode; this shared flag stays until it
    // is switched again.
    if (VertexSnappingToggleAction()) tools.SetIsSnapping(!tools.IsSnapping());
}

bool PositionHandleInput::BeginVertexSnappingAction() const { return Editor().Input().GetKeyDown(VertexSnappingKey); }

bool PositionHandleInput::EndVertexSnappingAction() const { return Editor().Input().GetKeyUp(VertexSnappingKey); }

bool PositionHandleInput::VertexSnappingToggleAction() const {
    return Editor().Input().GetKey(VertexSnappingToggleKey);
}

bool PositionHandleInput::SnapToGroundAction() const { return Editor().Input().GetKey(SnapToGroundKey); }

} // namespace Quorvex::Gripworks
