/*
 * Shows the current tool's handle on the selected objects and keeps the grid and its snapping in
 * step. Wiring, waking, hiding and grid settings all loop over the table from Handles(), where a
 * slot may be empty. Handles are wired hidden, and OnRuntimeToolChanged shows the current one once
 * it has targets. A drag with the grid on borrows the editor's unit snapping, and
 * ReleaseUnitSnapping hands it back.
 */
#include <algorithm>

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/root/IVire.h"
#include "editor/core/undo/IRuntimeUndo.h"
#include "editor/handles/move/PositionHandle.h"
#include "editor/handles/rect/RectTool.h"
#include "editor/handles/rotate/RotationHandle.h"
#include "editor/handles/scale/ScaleHandle.h"
#include "editor/scene/boxselection/BoxSelection.h"
#include "editor/scene/grid/SceneGrid.h"
#include "editor/scene/selection/RuntimeSelectionComponent.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

namespace {

constexpr float DefaultGridSize = 0.5f, SmallestGridSize = 0.01f;

bool LiesBelowASelected(const Transform& transform, const IRuntimeSelection& selection) {
    const Transform* parent = transform.Parent();
    return parent && (selection.IsSelected(&parent->Object()) || LiesBelowASelected(*parent, selection));
}

} // namespace

std::array<RuntimeSelectionComponent::HandleSlot, 5> RuntimeSelectionComponent::Handles() const {
    // Built anew on each call, so it holds the enabled flags of that moment. The custom handle has
    // no flag and counts as enabled.
    return {{{RuntimeTool::Move, m_positionHandle, m_isPositionHandleEnabled},
             {RuntimeTool::Rotate, m_rotationHandle, m_isRotationHandleEnabled},
             {RuntimeTool::Scale, m_scaleHandle, m_isScaleHandleEnabled},
             {RuntimeTool::Rect, m_rectTool, m_isRectToolEnabled},
             {RuntimeTool::Custom, m_customHandle, true}}};
}

void RuntimeSelectionComponent::WireHandles() {
    for (const HandleSlot& slot : Handles())
        if (slot.Handle) WireHandle(*slot.Handle);
    WakeHandles();
}

void RuntimeSelectionComponent::WireHandle(BaseHandle& handle) {
    if (!handle.Window()) handle.SetWindow(Window());
    handle.Object().SetActive(false);
    handle.BeforeDrag.Subscribe(this, &RuntimeSelectionComponent::OnBeforeDrag);
    handle.Drop.Subscribe(this, &RuntimeSelectionComponent::ReleaseUnitSnapping);
}

// A handle sets itself up when it is first active, and has to be ready before it is given targets.
void RuntimeSelectionComponent::WakeHandles() {
    for (const HandleSlot& slot : Handles()) {
        if (!slot.Handle || slot.Handle->Object().ActiveSelf()) continue;
        slot.Handle->Object().SetActive(true);
        slot.Handle->Object().SetActive(false);
    }
}

void RuntimeSelectionComponent::UpdateHandlesState() {
    // All are hidden first, because with no active object, or a template, nothing further runs
    // that would hide them.
    for (const HandleSlot& slot : Handles())
        if (slot.Handle) slot.Handle->Object().SetActive(false);
    const SceneObject* active = Selection().activeSceneObject();
    if (active && !active->IsTemplate()) OnRuntimeToolChanged();
}

void RuntimeSelectionComponent::OnRuntimeToolChanged() {
    const Transform* active = Selection().activeTransform();
    for (const auto& [tool, handle, enabled] : Handles()) {
        if (!handle) continue;
        const bool isCurrent = active && enabled && tool == Editor()->Tools().Current();
        // Without an active transform isCurrent is false for every slot, so each handle ends up
        // hidden. A hidden handle keeps its old targets until it is next given some.
        const std::vector<Ref<Transform>> targets = isCurrent ? GetHandleTargets() : std::vector<Ref<Transform>>{};
        if (!targets.empty()) {
            handle->GetTransform().SetPosition(active->Position());
            handle->SetTargets(targets);
        }
        handle->Object().SetActive(!targets.empty() && handle->Target());
    }
}

void RuntimeSelectionComponent::RefreshHandleOf(RuntimeTool tool) {
    if (Editor() && tool == Editor()->Tools().Current()) OnRuntimeToolChanged();
}

void RuntimeSelectionComponent::SetCustomHandle(BaseHandle* handle) {
    if (m_customHandle == handle) return;
    if (m_customHandle) {
        m_customHandle->BeforeDrag.Unsubscribe(this);
        m_customHandle->Drop.Unsubscribe(this);
    }
    m_customHandle = handle;
    if (!handle) return;
    // A handle that has not started takes this window even if it had another; a started one gets
    // it in WireHandle, and only if it has none.
    if (!handle->IsStarted()) handle->SetWindow(Window());
    WireHandle(*handle);
    RefreshHandleOf(RuntimeTool::Custom);
}

void RuntimeSelectionComponent::SetIsBoxSelectionEnabled(bool enabled) {
    m_isBoxSelectionEnabled = enabled;
    if (m_boxSelection) m_boxSelection->SetEnabled(enabled);
}

bool RuntimeSelectionComponent::CanTransformObject(const SceneObject* object) const {
    const auto* exposed = object ? object->GetComponentInParent<ExposeToEditor>() : nullptr;
    return object && (!exposed || (exposed->CanTransform && MaySelect(exposed)));
}

std::vector<Ref<Transform>> RuntimeSelectionComponent::GetHandleTargets() const {
    std::vector<Ref<Transform>> targets;
    for (const Ref<SceneObject>& object : Selection().sceneObjects())
        if (CanTransformObject(object)) targets.push_back(&object->GetTransform());
    // The active object's transform goes first and the others keep their order; if it may not be
    // transformed it is not in the list, and nothing moves.
    std::ranges::stable_partition(
        targets, [active = Selection().activeTransform()](const Ref<Transform>& target) { return target == active; });
    return targets;
}

float RuntimeSelectionComponent::SizeOfGrid() const { return m_grid ? m_grid->SizeOfGrid() : DefaultGridSize; }

void RuntimeSelectionComponent::SetSizeOfGrid(float size) {
    if (!m_grid) return;
    m_grid->SetSizeOfGrid(size);
    ApplyGridSettings();
}

void RuntimeSelectionComponent::SetIsGridVisible(bool visible) {
    if (std::exchange(m_isGridVisible, visible) != visible) ApplyGridSettings();
}

void RuntimeSelectionComponent::SetIsGridEnabled(bool enabled) {
    if (std::exchange(m_isGridEnabled, enabled) == enabled) return;
    ReleaseUnitSnapping();
    ApplyGridSettings();
}

void RuntimeSelectionComponent::SetGridZTest(bool zTest) {
    if (std::exchange(m_gridZTest, zTest) != zTest) ApplyGridSettings();
}

void RuntimeSelectionComponent::ApplyGridSettings() {
    for (const HandleSlot& slot : Handles()) {
        // Rotate gets no grid settings at all, and Rect gets the size but not the snap flag. This
        // runs before the grid check, so without a grid the handles still get DefaultGridSize,
        // 0.5.
        if (!slot.Handle || slot.Tool == RuntimeTool::Rotate) continue;
        slot.Handle->SetSizeOfGrid(SizeOfGrid());
        if (slot.Tool != RuntimeTool::Rect) slot.Handle->SetSnapToGrid(m_isGridEnabled);
    }
    if (!m_grid) return;
    m_grid->Object().SetActive(m_isGridVisible);
    m_grid->SetZTest(m_gridZTest);
}

void RuntimeSelectionComponent::OnBeforeDrag() {
    if (!m_isGridEnabled) return;
    // The saved value doubles as a mark that snapping is borrowed. With the grid off nothing is
    // saved, so the drop changes nothing.
    m_wasUnitSnappingEnabled = Editor()->Tools().UnitSnapping();
    Editor()->Tools().SetUnitSnapping(true);
}

void RuntimeSelectionComponent::ReleaseUnitSnapping() {
    // Emptied as it is read, so a second release, such as a drop after the grid was turned off,
    // does not overwrite a later setting.
    const std::optional<bool> before = std::exchange(m_wasUnitSnappingEnabled, std::nullopt);
    if (before && Editor()) Editor()->Tools().SetUnitSnapping(*before);
}

void RuntimeSelectionComponent::SnapToGrid() {
    const std::vector<Ref<SceneObject>> objects = Selection().sceneObjects();
    if (objects.empty()) return;
    // Without a grid SizeOfGrid gives 0.5, so this is reached only when a grid can take the new
    // size.
    if (SizeOfGrid() < SmallestGridSize) SetSizeOfGrid(SmallestGridSize);
    // One offset, taken from the first object, moves them all and so keeps their spacing: if it
    // comes out as -0.2 on x, objects at 0.7 and 1.9 go to 0.5 and 1.7.
    const Vec3 offset = BaseHandle::GetGridOffset(SizeOfGrid(), objects.front()->GetTransform().Position());

    IRuntimeUndo& undo = Editor()->Undo();
    undo.BeginRecord();
    for (const Ref<SceneObject>& object : objects) {
        Transform& transform = object->GetTransform();
        // It moves along with its parent.
        if (LiesBelowASelected(transform, Selection())) continue;
        undo.BeginRecordTransform(transform);
        transform.SetPosition(transform.Position() + offset);
        undo.EndRecordTransform(transform);
    }
    undo.EndRecord();
    // A rectangle and a common centre are measured when the targets are given.
    OnRuntimeToolChanged();
}

} // namespace Quorvex::Gripworks
