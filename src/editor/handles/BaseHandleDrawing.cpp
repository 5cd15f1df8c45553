/*
 * Shows a handle in one of two ways: by a Model made of meshes if it has one, else by drawing into
 * the command buffer of the window's VireCamera. StartDrawing and StopDrawing switch either way on
 * and off, and TryRefreshCommandBuffer redraws in the second case only. A model passes through
 * SetModel, which gives it the appearance, window, sizes and lock of the handle. From then on
 * SyncModelTransform keeps it at the handle's pose and at a steady size on the screen.
 */
#include "editor/handles/BaseHandle.h"

#include "editor/core/windows/RuntimeWindow.h"
#include "editor/handles/BaseHandleModel.h"
#include "editor/handles/WindowOverlay.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "editor/rendering/InactiveScope.h"
#include "editor/rendering/VireCamera.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

namespace {

// Lower bound for the divisor in SyncScale, which keeps the result finite under a parent that is
// flattened to zero.
constexpr float SmallestScale = 1e-5f;

} // namespace

void BaseHandle::ChooseVireCamera() {
    if (m_vireCamera || !IsStarted()) return;
    m_vireCamera = WindowOverlay::FindCamera(*Window());
    if (m_vireCamera) return;
    // The window has no such camera yet, so one is added beside its plain camera.
    auto& own = WindowCamera().Object().AddComponent<Vircom::VireCamera>();
    own.SetEvent(WindowOverlay::FallbackEvent);
    m_vireCamera = &own;
}

void BaseHandle::StartDrawing() {
    if (Model) {
        SyncModelTransform();
        Model->Object().SetActive(true);
        PassLockToModel();
    } else if (m_vireCamera) {
        m_prevScale = GetTransform().LocalScale();
        // Only stores the present view here. The result does not matter, as a refresh follows
        // anyway.
        RecordCameraChange();
        // Subscribed before the refresh, so that the handle is already drawn by it.
        m_vireCamera->CommandBufferRefresh.Subscribe(this, &BaseHandle::OnCommandBufferRefresh);
        m_vireCamera->RefreshCommandBuffer();
    }
}

void BaseHandle::StopDrawing() {
    if (m_vireCamera) {
        // Unsubscribed before the refresh, so that the buffer is rebuilt without this handle.
        m_vireCamera->CommandBufferRefresh.Unsubscribe(this);
        m_vireCamera->RefreshCommandBuffer();
    }
    if (Model) Model->Object().SetActive(false);
}

bool BaseHandle::TryRefreshCommandBuffer() {
    if (Model || !m_vireCamera) return false;
    m_vireCamera->RefreshCommandBuffer();
    return true;
}

void BaseHandle::OnCommandBufferRefresh(IVireCamera& camera) {
    if (Target() && Appearance && Editor() && !Model) RefreshCommandBuffer(camera);
}

bool BaseHandle::RecordCameraChange() {
    const Camera* camera = m_vireCamera ? m_vireCamera->Camera() : nullptr;
    if (!camera) return false;
    const CameraView view{camera->GetTransform().Position(), camera->GetTransform().Rotation(), camera->Orthographic,
                          camera->OrthographicSize, camera->Viewport};
    if (Nearly(view.Position, m_prevView.Position) && Nearly(view.Rotation, m_prevView.Rotation) &&
        view.Orthographic == m_prevView.Orthographic && view.OrthographicSize == m_prevView.OrthographicSize &&
        view.Viewport == m_prevView.Viewport)
        return false;
    // Stored only when a change is reported. A slow drift below the tolerance thus adds up against
    // the old view until it counts.
    m_prevView = view;
    return true;
}

void BaseHandle::CloneModel() {
    BaseHandleModel& original = *Model;
    const InactiveScope cloning(original.Object());
    original.Appearance = Appearance;
    BaseHandleModel& copy = Instantiate(original, GetTransform().Parent());
    copy.Object().Name = original.Object().Name;
    copy.SetColors(original.Colors());
    SetModel(copy);
}

void BaseHandle::SetModel(BaseHandleModel& model) {
    Model = &model;
    model.Appearance = Appearance;
    if (model.Window() != Window()) model.SetWindow(Window());
    // Sizes come before activation: on an inactive model SetSize just stores them, and OnEnable
    // then builds the model once.
    SyncModelSettings();
    m_ownModel = &model;
    model.Object().SetActive(m_awake);
    PassLockToModel();
}

void BaseHandle::SyncModelSettings() {
    if (!Model) return;
    Model->SetModelScale(Appearance->HandleScale());
    Model->SetSelectionMargin(Appearance->SelectionMargin());
}

void BaseHandle::PassLockToModel() {
    if (BaseHandleModel* model = SceneModel()) model->SetLock(m_sharedLockObject);
}

// Gives the model only if SetModel has adopted it and it is no template. Locks and parents are
// therefore not written to a template that merely waits to be cloned.
BaseHandleModel* BaseHandle::SceneModel() const {
    return Model && Model == m_ownModel && !Model->Object().IsTemplate() ? Model.Get() : nullptr;
}

void BaseHandle::OnTransformParentChangedOverride() {
    BaseHandleModel* model = SceneModel();
    if (!model) return;
    model->GetTransform().SetParent(GetTransform().Parent());
    if (IsStarted() && m_awake) SyncModelTransform();
}

void BaseHandle::SyncModelTransform() {
    Model->GetTransform().SetPose(Position(), Rotation());
    SyncScale();
}

void BaseHandle::SyncScale() {
    const float screenScale = RuntimeHandlesComponent::GetScreenScale(Position(), WindowCamera());
    // Without a finite size the model keeps its last scale.
    if (!std::isfinite(screenScale)) return;
    // The model hangs beside the handle, so it inherits the parent's scale and not the handle's own.
    Transform& model = Model->GetTransform();
    const Vec3 inherited = model.Parent() ? model.Parent()->LossyScale() : Vec3::One;
    // A negative screen scale becomes zero, which hides the model.
    Vec3 scale = Appearance->Mirror() * Math::Max(screenScale, 0.f);
    // Divides the parent's scale out again: a screen scale of 2 below a parent scaled by 4 gives a
    // local scale of 0.5, which shows as 2, with the sign and factor of Mirror on top.
    for (int axis = 0; axis < AxisCount; ++axis) scale[axis] /= Math::Max(inherited[axis], SmallestScale);

    const Vec3 before = model.LocalScale();
    model.SetLocalScale(scale);
    // A model that comes back from zero size is rebuilt, but one that merely changes from one size
    // to another is not.
    if (Nearly(before, Vec3::Zero) && !Nearly(before, scale) && Model->IsCreated()) Model->UpdateModel();
}

} // namespace Quorvex::Gripworks
