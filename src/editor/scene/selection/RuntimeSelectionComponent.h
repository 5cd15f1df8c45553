#pragma once

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/tools/RuntimeTools.h"
#include "editor/core/windows/VireComponent.h"
#include "editor/scene/picking/SelectionPicker.h"
#include "editor/scene/selection/IRuntimeSelectionComponent.h"

class Raycaster;

namespace Quorvex::Gripworks {

class OutlineManager;
class SceneGrid;

/// Turns clicks and boxes in a scene window into selection changes, and keeps the current tool's handle on the
/// selection. It reads no input: a binding beside it does. Tools that are left empty are looked for below it.
class RuntimeSelectionComponent : public Vircom::VireComponent, public IRuntimeSelectionComponent {
    DECLARE_TYPE(RuntimeSelectionComponent, Vircom::VireComponent)

public:
    /// How a click finds objects.
    enum class SelectionMode { UseColliders, UseRenderers, UseRenderersBeforeColliders };

    Ref<OutlineManager> m_outlineManager;
    Ref<Gripworks::PositionHandle> m_positionHandle;
    Ref<Gripworks::RotationHandle> m_rotationHandle;
    Ref<Gripworks::ScaleHandle> m_scaleHandle;
    Ref<Gripworks::RectTool> m_rectTool;
    Ref<BaseHandle> m_customHandle;
    Ref<Gripworks::BoxSelection> m_boxSelection;
    Ref<SceneGrid> m_grid;
    Ref<Transform> m_pivot, m_secondaryPivot; ///< Left empty, they are made at the world's origin.
    bool m_isPositionHandleEnabled = true, m_isRotationHandleEnabled = true, m_isScaleHandleEnabled = true;
    bool m_isRectToolEnabled = true, m_isBoxSelectionEnabled = true;
    bool m_canSelectExposedOnly = true;
    SelectionMode m_selectionMode = SelectionMode::UseColliders;
    bool m_isGridVisible = true, m_isGridEnabled = false, m_gridZTest = true;

    // RuntimeSelectionComponent.cpp: set-up, the pivots and the selection in use.
    void OnStart() override;
    Vircom::RuntimeWindow* Window() const override { return VireComponent::Window(); }
    Vircom::IRuntimeSelection& Selection() const override;
    void SetSelection(Vircom::IRuntimeSelection* selection) override;
    Transform* PivotTransform() const { return m_pivot; }
    Transform* SecondaryPivotTransform() const { return m_secondaryPivot; }
    Vec3 Pivot() const override;
    void SetPivot(Vec3 pivot) override;
    Vec3 SecondaryPivot() const override;
    void SetSecondaryPivot(Vec3 pivot) override;
    Vec3 CameraPosition() const override;
    void SetCameraPosition(Vec3 position) override;
    bool IsOrthographic() const override;
    void SetIsOrthographic(bool orthographic) override;
    float OrthographicSize() const override;
    void SetOrthographicSize(float size) override;
    void SetCameraPositionAndPivot(Vec3 position, Vec3 pivot) override;
    /// Only a component that navigates can focus.
    void Focus(FocusMode = FocusMode::Default) override {}
    void Focus(Vec3, float) override {}

    // SelectionChanges.cpp
    /// Selects what lies under the pointer. Clicking again on the same spot walks through overlapping parts.
    virtual void SelectGO(bool multiselect, bool allowUnselect);
    virtual void SelectAll();
    void BoxSelect(const std::vector<Ref<SceneObject>>& objects, bool multiselect);
    /// Whether clicks, boxes, select-all and handles may take the object: what `MaySelect` says of its nearest
    /// editable object, itself included.
    virtual bool CanSelectObject(const SceneObject& object) const;

    // SelectionHandles.cpp
    Gripworks::PositionHandle* PositionHandle() const override { return m_positionHandle; }
    Gripworks::RotationHandle* RotationHandle() const override { return m_rotationHandle; }
    Gripworks::ScaleHandle* ScaleHandle() const override { return m_scaleHandle; }
    Gripworks::RectTool* RectTool() const override { return m_rectTool; }
    BaseHandle* CustomHandle() const override { return m_customHandle; }
    void SetCustomHandle(BaseHandle* handle) override;
    Gripworks::BoxSelection* BoxSelection() const override { return m_boxSelection; }
    SceneGrid* Grid() const { return m_grid; }
    bool IsPositionHandleEnabled() const override { return m_isPositionHandleEnabled && m_positionHandle; }
    void SetIsPositionHandleEnabled(bool enabled) override {
        m_isPositionHandleEnabled = enabled;
        RefreshHandleOf(Vircom::RuntimeTool::Move);
    }
    bool IsRotationHandleEnabled() const override { return m_isRotationHandleEnabled && m_rotationHandle; }
    void SetIsRotationHandleEnabled(bool enabled) override {
        m_isRotationHandleEnabled = enabled;
        RefreshHandleOf(Vircom::RuntimeTool::Rotate);
    }
    bool IsScaleHandleEnabled() const override { return m_isScaleHandleEnabled && m_scaleHandle; }
    void SetIsScaleHandleEnabled(bool enabled) override {
        m_isScaleHandleEnabled = enabled;
        RefreshHandleOf(Vircom::RuntimeTool::Scale);
    }
    bool IsRectToolEnabled() const override { return m_isRectToolEnabled && m_rectTool; }
    void SetIsRectToolEnabled(bool enabled) override {
        m_isRectToolEnabled = enabled;
        RefreshHandleOf(Vircom::RuntimeTool::Rect);
    }
    bool IsBoxSelectionEnabled() const override { return m_isBoxSelectionEnabled && m_boxSelection; }
    void SetIsBoxSelectionEnabled(bool enabled) override;
    float SizeOfGrid() const override;
    void SetSizeOfGrid(float size) override;
    bool IsGridVisible() const override { return m_isGridVisible; }
    void SetIsGridVisible(bool visible) override;
    bool IsGridEnabled() const override { return m_isGridEnabled; }
    void SetIsGridEnabled(bool enabled) override;
    bool GridZTest() const override { return m_gridZTest; }
    void SetGridZTest(bool zTest) override;
    std::vector<Ref<Transform>> GetHandleTargets() const override;
    virtual std::vector<Ref<Transform>> GetTargets() const { return GetHandleTargets(); }
    virtual bool CanTransformObject(const SceneObject* object) const;
    /// Moves the selection as one, so that its first object lands on the grid.
    virtual void SnapToGrid();

protected:
    using Objects = std::vector<SceneObject*>;

    void AwakeOverride() override;
    void OnDestroyOverride() override;
    /// Throws when the window has none.
    Camera& WindowCamera() const;

    // SelectionHits.cpp: what lies under the pointer, or in the box.
    /// Those of the scene's own canvases, not the editor's.
    virtual std::vector<Raycaster*> FindRaycasters() const;
    virtual Objects RaycastUIObjects() const;
    virtual Objects BoxcastUIObjects() const;
    virtual std::vector<PointerHit> Raycast3DObjects() const;
    virtual Objects PickRenderers();

private:
    /// A tool with its handle, which may be null.
    struct HandleSlot {
        Vircom::RuntimeTool Tool;
        BaseHandle* Handle;
        bool Enabled;
    };

    void FindTools();
    Transform& CreatePivot(std::string name);
    void OnEditorSelectionChanged(const Vircom::Entities& unselected);
    void OnOverrideSelectionChanged(const Vircom::Entities& unselected);
    void AnnounceSelection(const Vircom::IRuntimeSelection& selection, const Vircom::Entities& unselected) const;

    std::vector<PointerHit> FilterHits(std::vector<PointerHit> hits);
    void OnBoxSelectionFiltering(FilteringArgs& args) const;
    /// The one rule of what may be selected: an object whose nearest editable object, given here, allows it, or,
    /// unless only editable objects are taken, one that nothing makes editable.
    bool MaySelect(const Vircom::ExposeToEditor* nearest) const {
        return nearest ? nearest->CanSelect : !m_canSelectExposedOnly;
    }
    void SelectByColliders(bool multiselect, bool allowUnselect);
    void SelectAmong(const Objects& candidates, bool multiselect, bool allowUnselect);
    SceneObject* Choose(const Objects& candidates);
    bool TrySelect(SceneObject& object, bool multiselect, bool allowUnselect);
    void TryToClearSelection();
    /// What the listeners make of a proposal; nothing when one of them vetoes it.
    std::optional<Vircom::Entities> Propose(Vircom::Entities proposal);
    void Apply(Vircom::Entities objects);

    std::array<HandleSlot, 5> Handles() const;
    void WireHandles();
    void WireHandle(BaseHandle& handle);
    void WakeHandles();
    void UpdateHandlesState();
    void OnRuntimeToolChanged();
    void RefreshHandleOf(Vircom::RuntimeTool tool);
    void ApplyGridSettings();
    void OnBeforeDrag();
    void ReleaseUnitSnapping();

    std::unique_ptr<SelectionPicker> m_selectionPicker;
    Ref<Vircom::IRuntimeSelection> m_selectionOverride;
    std::optional<Ray> m_prevPointer;
    std::optional<bool> m_wasUnitSnappingEnabled; ///< While the grid forces it on.
};

} // namespace Quorvex::Gripworks
