/*
 * Sets up the selection service of a scene window and ties it to the editor: waking registers it
 * in the window's container, finds the tools, subscribes to the editor's events and makes the
 * missing pivots. After that, selection changes come in through two handlers, one for the editor's
 * selection and one for an override, which tell the objects and refresh the handles. The camera
 * and the pivot are moved together through one method, so that the view keeps facing the pivot.
 */
#include "editor/scene/selection/RuntimeSelectionComponent.h"

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/root/IVire.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/handles/move/PositionHandle.h"
#include "editor/handles/rect/RectTool.h"
#include "editor/handles/rotate/RotationHandle.h"
#include "editor/handles/scale/ScaleHandle.h"
#include "editor/scene/bindings/RuntimeSelectionInput.h"
#include "editor/scene/boxselection/BoxSelection.h"
#include "editor/scene/grid/SceneGrid.h"
#include "editor/scene/outline/OutlineManager.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/StaticMarker.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

DEFINE_TYPE(RuntimeSelectionComponent) {
    type.Order(-55);
    FIELDS(m_outlineManager, m_positionHandle, m_rotationHandle, m_scaleHandle, m_rectTool, m_customHandle,
           m_boxSelection, m_grid, m_pivot, m_secondaryPivot);
    FIELDS(m_isPositionHandleEnabled, m_isRotationHandleEnabled, m_isScaleHandleEnabled, m_isRectToolEnabled,
           m_isBoxSelectionEnabled, IsSelectionVisible, CanSelect, CanSelectAll, m_canSelectExposedOnly,
           m_selectionMode, m_isGridVisible, m_isGridEnabled, m_gridZTest);
}

void RuntimeSelectionComponent::AwakeOverride() {
    Window()->IOCContainer().RegisterFallback<IScenePivot>(this);
    Window()->IOCContainer().RegisterFallback<IRuntimeSelectionComponent>(this);
    // A model is often drawn by its parts, so the filter is asked about the object that is edited, as in a box.
    m_selectionPicker = std::make_unique<SelectionPicker>(Window(), [this](FilteringArgs& args) {
        if (args.Object) args.Object = &EditableAbove(*args.Object);
        OnBoxSelectionFiltering(args);
    });
    // The tools have to be found before the handles are wired, since the search fills the
    // references that are still empty.
    FindTools();
    WireHandles();
    Editor()->Selection().SelectionChanged.Subscribe(this, &RuntimeSelectionComponent::OnEditorSelectionChanged);
    Editor()->Tools().ToolChanged.Subscribe(this, &RuntimeSelectionComponent::OnRuntimeToolChanged);
    // The camera's navigation cuts a drag off without a drop.
    Editor()->Tools().IsViewingChanged.Subscribe(this, &RuntimeSelectionComponent::ReleaseUnitSnapping);
    if (!m_pivot) m_pivot = &CreatePivot("Pivot");
    if (!m_secondaryPivot) m_secondaryPivot = &CreatePivot("SecondaryPivot");
    ApplyGridSettings();
    // Nothing has been unselected yet; the call announces what was already selected before this
    // component woke, and brings the handles in line with it.
    OnEditorSelectionChanged({});
}

// A tool that is already assigned is kept, and inactive children count as well, so a tool that
// starts switched off is still found.
void RuntimeSelectionComponent::FindTools() {
    const auto find = [this]<class T>(Ref<T>& tool) {
        if (!tool) tool = GetComponentInChildren<T>(Inactive::Include);
    };
    // The window's camera is given only to an outline manager found here; one assigned beforehand
    // keeps the camera it has.
    if (!m_outlineManager) {
        find(m_outlineManager);
        if (m_outlineManager) m_outlineManager->Camera = Window()->Camera();
    }
    find(m_boxSelection);
    find(m_positionHandle);
    find(m_rotationHandle);
    find(m_scaleHandle);
    find(m_rectTool);
    find(m_grid);

    if (m_grid && !m_grid->Window()) m_grid->SetWindow(Window());
    // From here on the code is about the box selection alone, so set-up for another tool belongs
    // above this return.
    if (!m_boxSelection) return;
    if (!m_boxSelection->Window()) m_boxSelection->SetWindow(Window());
    m_boxSelection->Filtering.Subscribe(this, &RuntimeSelectionComponent::OnBoxSelectionFiltering);
    if (!m_isBoxSelectionEnabled) m_boxSelection->SetEnabled(false);
}

Transform& RuntimeSelectionComponent::CreatePivot(std::string name) {
    Transform& pivot = SceneObject::Create(std::move(name), &GetTransform()).GetTransform();
    // The position is set after parenting, so the pivot starts at the world's origin wherever the
    // component itself stands.
    pivot.SetPosition(Vec3::Zero);
    return pivot;
}

void RuntimeSelectionComponent::OnStart() {
    // The test is for the base type, so a custom binding on the same object keeps the default one
    // from being added.
    if (!GetComponent<RuntimeSelectionInputBase>()) Object().AddComponent<RuntimeSelectionInput>();
    VireComponent::OnStart();
    WakeHandles();
}

void RuntimeSelectionComponent::OnDestroyOverride() {
    if (!Window()) return;
    Window()->IOCContainer().UnregisterFallback<IScenePivot>(this);
    Window()->IOCContainer().UnregisterFallback<IRuntimeSelectionComponent>(this);
}

IRuntimeSelection& RuntimeSelectionComponent::Selection() const {
    return m_selectionOverride ? *m_selectionOverride : Editor()->Selection();
}

// The editor's own selection is stored as null, so a filled override always means that another
// selection is in use. The old override is unsubscribed before the reference changes, as it could
// not be reached afterwards.
void RuntimeSelectionComponent::SetSelection(IRuntimeSelection* selection) {
    if (selection == m_selectionOverride.Get()) return;
    if (m_selectionOverride) m_selectionOverride->SelectionChanged.Unsubscribe(this);
    m_selectionOverride = selection == &Editor()->Selection() ? nullptr : selection;
    if (m_selectionOverride) {
        // Called by hand because switching raises no event, and after the override is stored,
        // since the handler reads it through Selection(). With A selected in the editor and B in
        // the override, A is told that it is unselected and then B that it is selected.
        OnOverrideSelectionChanged(Editor()->Selection().objects());
        m_selectionOverride->SelectionChanged.Subscribe(this, &RuntimeSelectionComponent::OnOverrideSelectionChanged);
    }
    if (m_outlineManager) m_outlineManager->SetSelection(m_selectionOverride);
}

// While an override is in use, changes to the editor's selection are still announced to the
// objects, but the handles no longer follow them.
void RuntimeSelectionComponent::OnEditorSelectionChanged(const Entities& unselected) {
    AnnounceSelection(Editor()->Selection(), unselected);
    if (!m_selectionOverride) UpdateHandlesState();
}

void RuntimeSelectionComponent::OnOverrideSelectionChanged(const Entities& unselected) {
    AnnounceSelection(Selection(), unselected);
    UpdateHandlesState();
}

// Unselected goes out before Selected, so an object found in both lists ends up selected. Entities
// that are not scene objects are passed over. Templates and objects with a static marker are never
// told that they are selected, though they may be told that they are unselected.
void RuntimeSelectionComponent::AnnounceSelection(const IRuntimeSelection& selection,
                                                  const Entities& unselected) const {
    if (!IsSelectionVisible) return;
    for (const Ref<Entity>& entity : unselected) {
        const auto* object = entity.As<SceneObject>();
        if (auto* exposed = object ? object->GetComponent<ExposeToEditor>() : nullptr)
            exposed->Unselected.Raise(exposed);
    }
    for (const Ref<SceneObject>& object : selection.sceneObjects()) {
        auto* exposed = object ? object->GetComponent<ExposeToEditor>() : nullptr;
        if (exposed && !object->IsTemplate() && !object->GetComponent<StaticMarker>()) exposed->Selected.Raise(exposed);
    }
}

// The pointer is wrapped in a Ref because dereferencing that throws on null, where a raw pointer
// would be undefined behaviour.
Camera& RuntimeSelectionComponent::WindowCamera() const { return *Ref(Window() ? Window()->Camera() : nullptr); }

Vec3 RuntimeSelectionComponent::Pivot() const { return m_pivot->Position(); }
Vec3 RuntimeSelectionComponent::SecondaryPivot() const { return m_secondaryPivot->Position(); }
void RuntimeSelectionComponent::SetSecondaryPivot(Vec3 pivot) { m_secondaryPivot->SetPosition(pivot); }
Vec3 RuntimeSelectionComponent::CameraPosition() const { return WindowCamera().GetTransform().Position(); }
bool RuntimeSelectionComponent::IsOrthographic() const { return WindowCamera().Orthographic; }
void RuntimeSelectionComponent::SetIsOrthographic(bool orthographic) { WindowCamera().Orthographic = orthographic; }
float RuntimeSelectionComponent::OrthographicSize() const { return WindowCamera().OrthographicSize; }
void RuntimeSelectionComponent::SetOrthographicSize(float size) { WindowCamera().OrthographicSize = size; }

void RuntimeSelectionComponent::SetPivot(Vec3 pivot) {
    // The qualified name bypasses virtual dispatch: a subclass that overrides
    // SetCameraPositionAndPivot is not reached from here and has to override this setter too.
    RuntimeSelectionComponent::SetCameraPositionAndPivot(CameraPosition(), pivot);
}

void RuntimeSelectionComponent::SetCameraPosition(Vec3 position) {
    RuntimeSelectionComponent::SetCameraPositionAndPivot(position, Pivot());
}

void RuntimeSelectionComponent::SetCameraPositionAndPivot(Vec3 position, Vec3 pivot) {
    Transform& camera = WindowCamera().GetTransform();
    // The camera has to be moved before LookAt, which turns it from where it stands.
    camera.SetPosition(position);
    // Looking straight up or down, the world's up says nothing; the view then keeps its heading.
    const bool vertical = Cross((pivot - position).Normalized(), Vec3::Up).Length() < 1e-3f;
    // From (0, 10, 0) to a pivot at the origin the direction is (0, -1, 0) and its cross product
    // with up has length 0, so the camera's own up is used. From (0, 10, 10) the length is about
    // 0.71 and the world's up serves. The limit of 0.001 is an angle of about 0.06 degrees from
    // the vertical.
    camera.LookAt(pivot, vertical ? camera.Up() : Vec3::Up);
    // Set last, so that the pivot ends at the given point even if it hangs below the camera that
    // has just moved.
    m_pivot->SetPosition(pivot);
}

} // namespace Quorvex::Gripworks
