#pragma once

#include <optional>

#include "editor/core/tools/RuntimeTools.h"
#include "editor/core/windows/VireComponent.h"
#include "editor/handles/RuntimeHandleAxis.h"
#include "engine/math/Geometry.h"
#include "engine/scene/AuthoredEvent.h"
#include "engine/scene/Transform.h"

class Camera;

namespace Quorvex::Vircom {
class IVireCamera;
class LockObject;
} // namespace Quorvex::Vircom

namespace Quorvex::Gripworks {

class BaseHandle;
class BaseHandleInput;
class BaseHandleModel;
class RuntimeHandlesComponent;
class RuntimeHandlesHitTester;

using BaseHandleEngineEvent = AuthoredEvent<BaseHandle*>;

/// What all transform handles share: their targets, pivots and locks, the drag with its undo record, and being drawn
/// either by an editor camera or by a model. A handle that is given no targets moves its own object.
/// While its editor is closed or missing, a handle is inert.
class BaseHandle : public Vircom::VireComponent {
    DECLARE_TYPE(BaseHandle, Vircom::VireComponent)

public:
    using Transforms = std::vector<Ref<Transform>>;
    using LockPtr = std::shared_ptr<Vircom::LockObject>;

    /// A view along one of the handle's axes leaves the other two to work in.
    enum class Mode { XYZ3D, XY2D, XZ2D, YZ2D };

    BaseHandleEngineEvent BeforeDrag, Drag, Drop;
    bool HightlightOnHover = true;
    bool EnableUndo = true;
    Ref<RuntimeHandlesHitTester> HitTester;
    Ref<RuntimeHandlesComponent> Appearance;
    /// A template, which the handle replaces by its own copy when it is created.
    Ref<BaseHandleModel> Model;
    /// Targets that are set before the handle is created. Later, call `SetTargets`.
    Transforms m_targets;
    /// Without a model: draw anew whenever the camera has changed.
    bool RefreshOnCameraChanged = true;
    /// The grid step of this drag frame; 0 without unit snapping.
    float EffectiveGridUnitSize = 0.f;

    /// The live handles, in the order of their creation.
    static const std::vector<Ref<BaseHandle>>& AllHandles() { return m_allHandles; }
    /// What moves `position` onto the grid.
    static Vec3 GetGridOffset(float gridSize, Vec3 position);

    virtual Vircom::RuntimeTool Tool() const { return Vircom::RuntimeTool::Custom; }
    virtual Vec3 Position() const { return GetTransform().Position(); }
    virtual void SetPosition(Vec3 position) { GetTransform().SetPosition(position); }
    virtual Quat Rotation() const;
    virtual RuntimeHandleAxis SelectedAxis() const { return m_selectedAxis; }
    virtual void SetSelectedAxis(RuntimeHandleAxis axis);
    virtual Mode CurrentMode() const { return m_currentMode; }
    virtual void SetCurrentMode(Mode mode);
    Vircom::IVireCamera* VireCamera() const { return m_vireCamera; }

    /// What the handle moves: the given targets, or the common centre that carries them.
    virtual const Transforms& Targets() const { return m_targets; }
    virtual void SetTargets(Transforms targets);
    /// The first target; null when there is none.
    Transform* Target() const { return Targets().empty() ? nullptr : Targets().front().Get(); }
    /// The given targets, without dead, unsaved and repeated ones.
    virtual const Transforms& RealTargets() const { return m_realTargets ? *m_realTargets : Targets(); }
    /// The two lists without those that lie below another of their list.
    virtual const Transforms& ActiveTargets() const { return m_activeTargets; }
    virtual const Transforms& ActiveRealTargets() const { return m_activeRealTargets; }
    virtual Vircom::RuntimePivotMode PivotMode() const;
    virtual Vircom::RuntimePivotRotation PivotRotation() const;
    virtual Vec3 CustomPivot() const;
    /// Moves the common centre back between the targets.
    virtual void Refresh();

    /// The locks in force, those of the editor and of a 2D mode included; may be null.
    virtual const LockPtr& SharedLockObject() const { return m_sharedLockObject; }
    virtual void SetSharedLockObject(LockPtr lock);
    /// The same by copy, and without the passing lock of a 2D mode.
    virtual LockPtr LockObject() const;
    virtual void SetLockObject(const Vircom::LockObject* lock);

    virtual bool IsDragging() const { return m_isDragging; }
    virtual void BeginDrag();
    virtual void EndDrag();
    virtual bool UnitSnapping() const { return m_unitSnapping; }
    virtual void SetUnitSnapping(bool snapping) { m_unitSnapping = snapping; }
    virtual bool SnapToGrid() const { return m_snapToGrid; }
    virtual void SetSnapToGrid(bool snap) { m_snapToGrid = snap; }
    virtual float SizeOfGrid() const { return m_sizeOfGrid; }
    virtual void SetSizeOfGrid(float size) { m_sizeOfGrid = size; }
    virtual float CurrentGridUnitSize() const { return 0.f; }
    virtual const Plane& DragPlane() const { return m_dragPlane; }
    virtual void SetDragPlane(Plane plane) { m_dragPlane = plane; }

    /// The part under the window's pointer. Of all handles of a window, the smallest distance wins.
    virtual RuntimeHandleAxis HitTest(float& distance);
    virtual void SetModel(BaseHandleModel& model);
    /// Whether it is switched on in an open editor whose window has a camera.
    bool CanWork() const;
    /// Whether it shows and takes input. This follows `CanWork` within the frame.
    bool IsAwake() const { return m_awake; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;

protected:
    virtual void OnStartOverride() {}
    virtual void OnEnableOverride() {}
    virtual void OnDisableOverride() {}
    /// Follows the first target, or in a drag makes the targets follow, and selects the part under the pointer.
    virtual void UpdateOverride();
    virtual void OnTransformParentChangedOverride();
    void OnWindowDeactivated() override;

    virtual void SetTargets_Internal(Transforms targets);
    virtual Vec3 GetCenterPosition(const Transform& target) const;
    virtual bool UseCommonCenter() const;
    virtual Vec3 GetCommonCenterPosition() const;
    /// Locks what a view along the axis `viewed` leaves no way to drag.
    virtual void AddModeLock(Vircom::LockObject& /*lock*/, RuntimeHandleAxis /*viewed*/) const {}
    void UpdateCurrentMode();
    /// Puts the real targets where their stand-bys under the common centre are.
    void CarryRealTargets();

    /// Decides whether the drag starts.
    virtual bool OnBeginDrag();
    virtual void OnDrag() {}
    virtual void OnDrop() {}
    /// In place of `OnDrop`, when the camera's navigation takes the pointer away.
    virtual void OnDragAbandoned() {}
    virtual void BeginRecordTransform();
    virtual void EndRecordTransform();
    /// Through the matrix's origin, across its `axis`.
    virtual Plane GetDragPlane(const Mat4& matrix, Vec3 axis) const;
    /// Through the handle, facing the camera.
    virtual Plane GetDragPlane(Vec3 axis) const;
    virtual std::optional<Vec3> GetPointOnDragPlane(const Ray& ray) const;
    virtual std::optional<Vec3> GetPointOnDragPlane(const Plane& plane, const Ray& ray) const;

    virtual void OnRuntimeToolChanged() { EndDrag(); }
    virtual void OnPivotModeChanged();
    virtual void OnPivotRotationChanged();
    virtual void OnLockAxesChanged();
    virtual void OnUndoCompleted() { RecenterAfterHistoryStep(); }
    virtual void OnRedoCompleted() { RecenterAfterHistoryStep(); }

    /// The model once it is the handle's own; null for a template.
    BaseHandleModel* SceneModel() const;
    virtual void SyncModelTransform();
    virtual void OnCommandBufferRefresh(Vircom::IVireCamera& camera);
    /// Adds the handle's draw calls.
    virtual void RefreshCommandBuffer(Vircom::IVireCamera& /*camera*/) {}
    bool TryRefreshCommandBuffer();
    bool TrySelectAxis();

    /// The input component that drives this handle; null when there is none yet.
    BaseHandleInput* FindInput() const;
    Vircom::RuntimeTools& Tools() const;
    /// Throws when the window has none.
    Camera& WindowCamera() const;
    Ray PointerRay() const;
    Vec2 PointerPosition() const;
    /// Whether the handle's window is the active one, with the pointer over it.
    bool HasPointer() const;

private:
    /// What the drawing camera looked like at the last refresh.
    struct CameraView {
        Vec3 Position;
        Quat Rotation;
        bool Orthographic = false;
        float OrthographicSize = 0.f;
        Rect Viewport;
    };

    void Wake();
    void Sleep();
    void FollowEditorState();
    void SubscribeToEditor();
    void UnsubscribeFromEditor();
    void EnsureInput();

    void GetActiveRealTargets();
    void SetTargetsKeepingLock(Transforms targets);
    void CreateCommonCenter();
    void DestroyCommonCenter(bool immediate);
    void AlignStandBys();
    void ShareCommonCenter() const;
    void RecenterAfterHistoryStep();
    void FollowTarget(const Transform& target);

    bool CanBeginDrag() const;
    void StepDrag();
    static void UpdateDraggingFlag();

    void CloneModel();
    void SyncModelSettings();
    void SyncScale();
    void PassLockToModel();
    void ChooseVireCamera();
    void StartDrawing();
    void StopDrawing();
    bool RecordCameraChange();

    static inline std::vector<Ref<BaseHandle>> m_allHandles;

    bool m_awake = false;
    Ref<BaseHandleInput> m_input;
    Ref<BaseHandleModel> m_ownModel; ///< Tells the copy from the template that `Model` names at first.
    Ref<Vircom::IVireCamera> m_vireCamera;
    CameraView m_prevView;
    Vec3 m_prevScale;

    RuntimeHandleAxis m_selectedAxis = RuntimeHandleAxis::None;
    Mode m_currentMode = Mode::XYZ3D;
    bool m_isDragging = false;
    Plane m_dragPlane;
    bool m_unitSnapping = false;
    bool m_snapToGrid = false;
    float m_sizeOfGrid = 0.f;

    LockPtr m_givenLockObject; ///< Before a 2D mode has added to it.
    LockPtr m_sharedLockObject;
    Transforms m_activeTargets;
    Transforms m_activeRealTargets;
    std::optional<Transforms> m_realTargets;
    Ref<Transform> m_commonCenter;
    Transforms m_commonCenterTarget; ///< A stand-by under the common centre for each real target.
};

} // namespace Quorvex::Gripworks
