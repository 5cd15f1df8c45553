/*
 * Carries a handle through one drag, from the press to the release. BeginDrag checks that the
 * handle may start, lets OnBeginDrag find the axis under the pointer, then takes the active tool
 * and opens an undo record of the targets. StepDrag passes the grid size on to OnDrag, and EndDrag
 * closes the record and raises Drop. Each handle has its own m_isDragging, from which BeginDrag
 * and EndDrag recompute the DraggingHandle flag that all handles share.
 */
#include "editor/handles/BaseHandle.h"

#include <algorithm>
#include <utility>

#include "editor/core/undo/IRuntimeUndo.h"
#include "editor/handles/RuntimeHandlesHitTester.h"
#include "editor/handles/RuntimeTransformEditorInfo.h"
#include "editor/handles/ScreenPicking.h"
#include "engine/core/Log.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

// Several handles can be on at once, and one that stays idle must not clear the flag of one that is dragged.
void BaseHandle::UpdateDraggingFlag() {
    RuntimeTransformEditorInfo::DraggingHandle =
        std::ranges::any_of(m_allHandles, [](const BaseHandle* handle) { return handle && handle->m_isDragging; });
}

bool BaseHandle::CanBeginDrag() const {
    return m_awake && !m_isDragging && !Tools().IsViewing() && !Tools().ActiveTool() && HasPointer();
}

void BaseHandle::BeginDrag() {
    UpdateDraggingFlag();
    if (!CanBeginDrag()) return;
    AlignStandBys();
    m_isDragging = OnBeginDrag();
    UpdateDraggingFlag();
    if (!m_isDragging) {
        Log::Info("[BaseHandle] 2 DraggingHandle = false;");
        ReleasePointer();
        return;
    }
    Log::Info("[BaseHandle] 1 DraggingHandle = true;");
    BeforeDrag.Raise(this);
    // A BeforeDrag listener may have ended the drag, for instance through SetTargets. The tool
    // must then stay free and no undo record may be opened, since nothing would close it.
    if (!m_isDragging) return;
    Tools().SetActiveTool(this);
    BeginRecordTransform();
}

bool BaseHandle::OnBeginDrag() {
    if (!IsWindowActive() || !Target()) return false;
    SetSelectedAxis(HitTester->GetSelectedAxis(*this));
    return true;
}

void BaseHandle::StepDrag() {
    if (Tools().IsViewing()) {
        m_isDragging = false;
        OnDragAbandoned();
        return;
    }
    // Worked out anew at each step, so snapping can be switched in the middle of a drag. Zero
    // stands for no snapping.
    EffectiveGridUnitSize = UnitSnapping() ? CurrentGridUnitSize() : 0.f;
    OnDrag();
}

void BaseHandle::EndDrag() {
    // Cleared before any callback runs, so a Drop listener that calls SetTargets or EndDrag does
    // not end the same drag twice.
    const bool wasDragging = std::exchange(m_isDragging, false);
    UpdateDraggingFlag();
    if (!wasDragging) return;
    OnDrop();
    // These are still the targets that BeginRecordTransform saw, because SetTargets ends a drag
    // before it swaps them.
    EndRecordTransform();
    TryRefreshCommandBuffer();
    Drop.Raise(this);
}

void BaseHandle::BeginRecordTransform() {
    if (!EnableUndo) return;
    IRuntimeUndo& undo = Editor()->Undo();
    undo.BeginRecord();
    for (Transform* target : ActiveRealTargets())
        if (target) undo.BeginRecordTransform(*target);
    undo.EndRecord();
}

void BaseHandle::EndRecordTransform() {
    if (!EnableUndo) return;
    IRuntimeUndo& undo = Editor()->Undo();
    undo.BeginRecord();
    for (Transform* target : ActiveRealTargets())
        if (target) undo.EndRecordTransform(*target);
    undo.EndRecord();
}

Plane BaseHandle::GetDragPlane(const Mat4& matrix, Vec3 axis) const {
    return Plane(matrix.MultiplyVector(axis), matrix.Translation());
}

Plane BaseHandle::GetDragPlane(Vec3 axis) const {
    return ScreenPicking::GetDragPlane(WindowCamera(), Rotation() * axis, GetTransform().Position());
}

std::optional<Vec3> BaseHandle::GetPointOnDragPlane(const Ray& ray) const {
    return GetPointOnDragPlane(DragPlane(), ray);
}

std::optional<Vec3> BaseHandle::GetPointOnDragPlane(const Plane& plane, const Ray& ray) const {
    return ScreenPicking::GetPointOnDragPlane(plane, ray);
}

} // namespace Quorvex::Gripworks
