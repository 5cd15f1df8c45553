#pragma once

#include "editor/core/selection/IRuntimeSelection.h"
#include "editor/scene/selection/PointerHits.h"

namespace Quorvex::Vircom {
class RuntimeWindow;
}

namespace Quorvex::Gripworks {

class BaseHandle;
class BoxSelection;
class PositionHandle;
class RectTool;
class RotationHandle;
class ScaleHandle;

enum class FocusMode { Selected, AllActive, Default = Selected };

/// Where a scene window's camera stands, and what it turns about.
class IScenePivot {
public:
    virtual ~IScenePivot() = default;

    /// Setting the pivot or the position turns the camera towards the pivot.
    virtual Vec3 Pivot() const = 0;
    virtual void SetPivot(Vec3 pivot) = 0;
    virtual Vec3 SecondaryPivot() const = 0;
    virtual void SetSecondaryPivot(Vec3 pivot) = 0;
    virtual Vec3 CameraPosition() const = 0;
    virtual void SetCameraPosition(Vec3 position) = 0;
    virtual bool IsOrthographic() const = 0;
    virtual void SetIsOrthographic(bool orthographic) = 0;
    virtual float OrthographicSize() const = 0;
    virtual void SetOrthographicSize(float size) = 0;
    virtual void Focus(FocusMode mode = FocusMode::Default) = 0;
    virtual void Focus(Vec3 objPosition, float objSize) = 0;
    virtual void SetCameraPositionAndPivot(Vec3 position, Vec3 pivot) = 0;
};

/// What one click met under the pointer, nearest first. Listeners may edit it.
struct RuntimeSelectionFilteringArgs {
    std::vector<PointerHit> Hits;
};

/// A proposed selection. What listeners leave in it is applied, unless one cancels.
struct RuntimeSelectionChangingArgs {
    Vircom::Entities Selected;
    bool Cancel = false;
};

/// The selection service of one scene window, with its handles and its grid.
class IRuntimeSelectionComponent : public IScenePivot {
public:
    Event<RuntimeSelectionFilteringArgs&> Filtering;
    Event<RuntimeSelectionChangingArgs&> SelectionChanging;
    Event<> SelectionChanged;

    bool IsSelectionVisible = true; ///< Whether objects are told that they are selected and unselected.
    bool CanSelect = true;
    bool CanSelectAll = true;

    /// Each of these may be absent.
    virtual Gripworks::PositionHandle* PositionHandle() const = 0;
    virtual Gripworks::RotationHandle* RotationHandle() const = 0;
    virtual Gripworks::ScaleHandle* ScaleHandle() const = 0;
    virtual Gripworks::RectTool* RectTool() const = 0;
    virtual BaseHandle* CustomHandle() const = 0;
    virtual void SetCustomHandle(BaseHandle* handle) = 0;
    virtual Gripworks::BoxSelection* BoxSelection() const = 0;

    /// A switch reads false while its tool is absent.
    virtual bool IsPositionHandleEnabled() const = 0;
    virtual void SetIsPositionHandleEnabled(bool enabled) = 0;
    virtual bool IsRotationHandleEnabled() const = 0;
    virtual void SetIsRotationHandleEnabled(bool enabled) = 0;
    virtual bool IsScaleHandleEnabled() const = 0;
    virtual void SetIsScaleHandleEnabled(bool enabled) = 0;
    virtual bool IsRectToolEnabled() const = 0;
    virtual void SetIsRectToolEnabled(bool enabled) = 0;
    virtual bool IsBoxSelectionEnabled() const = 0;
    virtual void SetIsBoxSelectionEnabled(bool enabled) = 0;

    virtual float SizeOfGrid() const = 0;
    virtual void SetSizeOfGrid(float size) = 0;
    virtual bool IsGridVisible() const = 0;
    virtual void SetIsGridVisible(bool visible) = 0;
    /// Whether drags snap to it.
    virtual bool IsGridEnabled() const = 0;
    virtual void SetIsGridEnabled(bool enabled) = 0;
    virtual bool GridZTest() const = 0;
    virtual void SetGridZTest(bool zTest) = 0;

    virtual Vircom::RuntimeWindow* Window() const = 0;
    /// The editor's selection, unless another, tracked one has been set.
    virtual Vircom::IRuntimeSelection& Selection() const = 0;
    virtual void SetSelection(Vircom::IRuntimeSelection* selection) = 0;
    /// The selected transforms that may be transformed, the active one first.
    virtual std::vector<Ref<Transform>> GetHandleTargets() const = 0;
};

} // namespace Quorvex::Gripworks
