/*
 * Runs a handle's life in an editor window. Each frame FollowEditorState compares CanWork with the
 * awake flag and calls Wake or Sleep on a change; an awake handle then steps its drag, updates the
 * selected axis and refreshes its model or command buffer. Outside a drag the handle follows its
 * first target, and in a drag the targets follow the handle. Wake and Sleep mirror each other:
 * editor events, hit tester, input and drawing are taken up in one and given back in the other.
 */
#include "editor/handles/BaseHandle.h"

#include "editor/core/undo/IRuntimeUndo.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/handles/BaseHandleInput.h"
#include "editor/handles/BaseHandleModel.h"
#include "editor/handles/RuntimeHandlesHitTester.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

DEFINE_TYPE(BaseHandle) {
    type.Order(-50);
    FIELDS(BeforeDrag, Drag, Drop, HightlightOnHover, EnableUndo, HitTester, Appearance, Model, m_targets,
           RefreshOnCameraChanged);
}

void BaseHandle::OnCreate() {
    VireComponent::OnCreate();
    if (!Window()) return;
    m_allHandles.emplace_back(this);
    RuntimeHandlesComponent::InitializeIfRequired(Appearance);
    RuntimeHandlesHitTester::InitializeIfRequired(*Window(), HitTester);
    // A first target that is the common centre shows that targets were already set; setting them
    // again would take the centre for a real target.
    const bool hasTargets = !m_targets.empty();
    if (hasTargets && !(m_commonCenter && m_commonCenter == m_targets.front())) SetTargetsKeepingLock(m_targets);
    if (Targets().empty()) SetTargetsKeepingLock({&GetTransform()});
    if (Model) CloneModel();
}

void BaseHandle::OnEnable() { FollowEditorState(); }

void BaseHandle::OnStart() {
    if (!Editor() || !Window()) return;
    VireComponent::OnStart();
    EnsureInput();
    if (m_awake) {
        ChooseVireCamera();
        StartDrawing();
    }
    OnStartOverride();
}

void BaseHandle::OnFrame() {
    FollowEditorState();
    if (!m_awake) return;
    SyncModelSettings();
    if (m_isDragging) StepDrag();
    else if (!Window()->IsPointerOver()) SetSelectedAxis(RuntimeHandleAxis::None);
    UpdateOverride();
    // Order matters: UpdateOverride has moved the targets, the real ones are carried along next,
    // and only then do Drag's listeners read this frame's positions.
    if (m_isDragging) {
        CarryRealTargets();
        Drag.Raise(this);
        ShareCommonCenter();
    }
    if (Model) SyncModelTransform();
    else TryRefreshCommandBuffer();
}

void BaseHandle::OnLateFrame() {
    FollowEditorState();
    if (!m_awake) return;
    if (!m_isDragging) ReleasePointer();
    if (Model) SyncScale();
    else if (RefreshOnCameraChanged && RecordCameraChange()) TryRefreshCommandBuffer();
}

void BaseHandle::OnDisable() {
    if (m_awake) Sleep();
}

void BaseHandle::OnDestroy() {
    VireComponent::OnDestroy();
    std::erase(m_allHandles, Ref<BaseHandle>(this));
    if (m_input && m_input->Handle() == this) Destroy(m_input);
    DestroyCommonCenter(false);
    // SceneModel is null while Model still names the template, so the template is not destroyed.
    if (BaseHandleModel* model = SceneModel()) Destroy(&model->Object());
}

void BaseHandle::OnParentChanged() { OnTransformParentChangedOverride(); }

void BaseHandle::OnWindowDeactivated() {
    VireComponent::OnWindowDeactivated();
    EndDrag();
    ReleasePointer();
}

bool BaseHandle::CanWork() const {
    return IsActiveAndEnabled() && Editor() && Editor()->Root().Object().ActiveInHierarchy() && Window() &&
           Window()->Camera() && Appearance && HitTester;
}

// A placed object's handle lies outside the editor's hierarchy, so nothing switches it off along with the editor.
void BaseHandle::FollowEditorState() {
    // Acting only on a change keeps Wake and Sleep alternating, so that editor events are not
    // subscribed twice.
    if (CanWork() == m_awake) return;
    if (m_awake) Sleep();
    else Wake();
}

void BaseHandle::Wake() {
    m_awake = true;
    SubscribeToEditor();
    // Sleep destroys the common centre. With objects A and B, m_targets may still name the lost
    // centre while m_realTargets holds A and B; the mismatch makes the handle set its real targets
    // again.
    const bool lostCommonCenter =
        m_realTargets && !m_commonCenter && (UseCommonCenter() || m_targets != *m_realTargets);
    if (lostCommonCenter) SetTargets(*m_realTargets);
    ChooseVireCamera();
    OnEnableOverride();
    HitTester->Add(*this);
    if (m_input) m_input->SetEnabled(true);
    StartDrawing();
}

void BaseHandle::Sleep() {
    // Left unfinished, a drag would keep the game's camera and joystick locked.
    if (!Editor() || !Window()) m_isDragging = false;
    EndDrag();
    m_awake = false;
    StopDrawing();
    // A missing hit tester or editor may be the very reason for sleeping, so both are tested.
    if (HitTester) HitTester->Remove(*this);
    if (Editor()) UnsubscribeFromEditor();
    DestroyCommonCenter(false);
    ReleasePointer();
    if (m_input) m_input->SetEnabled(false);
    OnDisableOverride();
}

void BaseHandle::SubscribeToEditor() {
    Tools().PivotRotationChanged.Subscribe(this, &BaseHandle::OnPivotRotationChanged);
    Tools().PivotModeChanged.Subscribe(this, &BaseHandle::OnPivotModeChanged);
    Tools().ToolChanged.Subscribe(this, &BaseHandle::OnRuntimeToolChanged);
    Tools().LockAxesChanged.Subscribe(this, &BaseHandle::OnLockAxesChanged);
    Editor()->Undo().UndoCompleted.Subscribe(this, &BaseHandle::OnUndoCompleted);
    Editor()->Undo().RedoCompleted.Subscribe(this, &BaseHandle::OnRedoCompleted);
}

void BaseHandle::UnsubscribeFromEditor() {
    for (Event<>* event : {&Tools().PivotRotationChanged, &Tools().PivotModeChanged, &Tools().ToolChanged,
                           &Tools().LockAxesChanged, &Editor()->Undo().UndoCompleted, &Editor()->Undo().RedoCompleted})
        event->Unsubscribe(this);
}

BaseHandleInput* BaseHandle::FindInput() const {
    for (BaseHandleInput* input : GetComponents<BaseHandleInput>())
        if (input->Handle() == this) return input;
    return nullptr;
}

void BaseHandle::EnsureInput() {
    m_input = FindInput();
    if (m_input) {
        m_input->SetEnabled(true);
    } else {
        m_input = &Object().AddComponent<BaseHandleInput>();
        m_input->SetHandle(this);
    }
}

void BaseHandle::UpdateOverride() {
    if (const Transform* target = Target()) FollowTarget(*target);
    TrySelectAxis();
}

void BaseHandle::FollowTarget(const Transform& target) {
    Transform& own = GetTransform();
    if (Nearly(target.Position(), own.Position()) && Nearly(target.Rotation(), own.Rotation()) &&
        Nearly(target.LocalScale(), m_prevScale))
        return;
    m_prevScale = own.LocalScale();
    if (m_isDragging) {
        // Taken before the loop, which moves the first target too. With the handle at x = 3 and
        // that target at 1, the offset is 2, and another target at 5 goes to 7, which keeps their
        // spacing.
        const Vec3 offset = own.Position() - target.Position();
        for (Transform* moved : ActiveTargets())
            if (moved) moved->SetPosition(moved->Position() + offset);
    } else if (&target != &own) {
        own.SetPose(target.Position(), target.Rotation());
    }
    TryRefreshCommandBuffer();
}

// Unless the tools are viewing, a drag keeps its axis, so the dragged part stays selected when the
// pointer slips off it. Returns whether the selection changed.
bool BaseHandle::TrySelectAxis() {
    const RuntimeHandleAxis before = SelectedAxis();
    if (Tools().IsViewing()) SetSelectedAxis(RuntimeHandleAxis::None);
    else if (HasPointer() && HightlightOnHover && !m_isDragging) SetSelectedAxis(HitTester->GetSelectedAxis(*this));
    return SelectedAxis() != before;
}

void BaseHandle::SetSelectedAxis(RuntimeHandleAxis axis) {
    if (axis == m_selectedAxis) return;
    m_selectedAxis = axis;
    if (Model) Model->Select(axis);
    else TryRefreshCommandBuffer();
}

RuntimeHandleAxis BaseHandle::HitTest(float& distance) {
    // Infinity loses to any finite distance, so a handle that does not override this is not
    // picked.
    distance = Math::Infinity;
    return RuntimeHandleAxis::None;
}

Vec3 BaseHandle::GetGridOffset(float gridSize, Vec3 position) {
    Vec3 offset;
    // gridSize must not be 0, since it divides. With 0.5, a coordinate of 1.3 gives 2.6, rounds to
    // 3 and lands on 1.5, so the offset is 0.2.
    for (int axis = 0; axis < AxisCount; ++axis)
        offset[axis] = Math::Round(position[axis] / gridSize) * gridSize - position[axis];
    return offset;
}

// Going through a Ref makes a missing editor throw here, as a missing camera does in WindowCamera.
RuntimeTools& BaseHandle::Tools() const { return Ref(Editor())->Tools(); }

Camera& BaseHandle::WindowCamera() const { return *Ref(m_window->Camera()); }

Ray BaseHandle::PointerRay() const { return m_window->Pointer().Ray(); }

Vec2 BaseHandle::PointerPosition() const { return m_window->Pointer().ScreenPoint(); }

bool BaseHandle::HasPointer() const { return IsWindowActive() && m_window->IsPointerOver(); }

} // namespace Quorvex::Gripworks
