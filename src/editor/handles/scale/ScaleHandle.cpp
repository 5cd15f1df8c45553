/*
 * Scales the targets by dragging the centre cube or the cube at the end of an axis. OnBeginDrag
 * keeps the starting scales, the drag methods add pointer travel to the factor m_scale, and
 * ScaleTargets multiplies the starting scales by it. The factor itself stays unrounded, so small
 * motions add up until they reach the next grid step. OnDrop sets it back to one, which the next
 * drag relies on.
 */
#include "editor/handles/scale/ScaleHandle.h"

#include "editor/core/windows/RuntimeWindow.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "editor/handles/scale/ScaleHandleModel.h"
#include "editor/rendering/IVireCamera.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex::Gripworks {

using namespace Vircom;
using enum RuntimeHandleAxis;

namespace {

// In a window whose larger side is 1600 pixels, a drag of 400 adds 1 to the factor.
constexpr float WindowShareToDouble = 0.25f; ///< Of the window's larger side, when dragging the centre cube.
constexpr float FinestGrid = 0.01f;

} // namespace

DEFINE_TYPE(ScaleHandle) {
    type.Order(2);
    FIELDS(AbsoluteGrid, GridSize, MinScale, m_isUniform);
}

void ScaleHandle::SetIsUniform(bool uniform) {
    m_isUniform = uniform;
    TryUpdateModelProperties();
}

void ScaleHandle::TryUpdateModelProperties() {
    // Does nothing when the scene model is absent or of another type.
    if (auto* model = dynamic_cast<ScaleHandleModel*>(SceneModel())) model->IsUniform = m_isUniform;
}

void ScaleHandle::UpdateOverride() {
    BaseHandle::UpdateOverride();
    UpdateCurrentMode();
}

void ScaleHandle::AddModeLock(Vircom::LockObject& lock, RuntimeHandleAxis viewed) const {
    LockedParts::AddScale(lock, viewed);
}

Quat ScaleHandle::ReferenceFrame(const Transform& target) const {
    // With global axes a scale is turned into world axes, multiplied there and turned back. A
    // target turned by 90 degrees about Z with scale (2, 1, 1) becomes (-1, 2, 1); a factor of 3
    // on X gives (-3, 2, 1), and turning back gives (2, 3, 1).
    return PivotRotation() == RuntimePivotRotation::Global ? target.Rotation() : Quat::Identity;
}

bool ScaleHandle::OnBeginDrag() {
    if (!BaseHandle::OnBeginDrag() || SelectedAxis() == None) return false;
    m_refScales.clear();
    for (Transform* target : ActiveTargets())
        if (target) m_refScales.push_back({target, ReferenceFrame(*target) * target->LocalScale()});

    SetDragPlane(GetDragPlane(DirectionOf(SelectedAxis())));
    // The centre cube is followed in screen pixels and the end cubes in world space, so
    // m_prevPoint holds one or the other for the whole drag.
    const std::optional<Vec3> point =
        SelectedAxis() == Free ? Vec3(PointerPosition()) : GetPointOnDragPlane(PointerRay());
    if (point) m_prevPoint = *point;
    else SetSelectedAxis(None);
    return point.has_value();
}

void ScaleHandle::OnDrag() {
    if (SelectedAxis() == Free ? DragCenterCube() : DragEndCube()) ScaleTargets();
}

bool ScaleHandle::DragCenterCube() {
    const Vec2 travel = PointerPosition() - m_prevPoint.XY();
    m_prevPoint = Vec3(PointerPosition());
    const RectTransform* view = Window()->ViewRoot();
    const float side = view ? Math::Max(view->Size().x, view->Size().y) : 0.f;
    if (side <= 0.f) return false;
    // The larger component decides between growing and shrinking, and the full length decides how
    // much. On a side of 1000 pixels, a travel of (30, -40) changes the factor by -50 / 250 =
    // -0.2.
    const float sign = Math::Sign(std::abs(travel.x) > std::abs(travel.y) ? travel.x : travel.y);
    Grow(XYZ & ~LockedParts::Scale(SharedLockObject().get()), sign * travel.Length() / (side * WindowShareToDouble));
    return true;
}

bool ScaleHandle::DragEndCube() {
    const std::optional<Vec3> point = GetPointOnDragPlane(PointerRay());
    const float unit = Appearance->HandleUnit(Position(), WindowCamera());
    // Written so that a unit that is not a number is turned away too. m_prevPoint is kept, so the
    // travel carries on from the last good point.
    if (!point || !(unit > 0.f)) return false;
    // Measured in the handle's own frame and in handle units, so the same pull on the screen
    // scales alike near and far.
    const Vec3 travel = Scale(Rotation().Inverse() * (*point - m_prevPoint), Appearance->Mirror()) / unit;
    m_prevPoint = *point;
    const RuntimeHandleAxis axis = SelectedAxis();
    if (IsSingleAxis(axis) && !HasAny(LockedParts::Scale(SharedLockObject().get()), axis))
        Grow(m_isUniform ? XYZ : axis, Math::Sign(travel[IndexOf(axis)]) * travel.Length());
    return true;
}

void ScaleHandle::Grow(RuntimeHandleAxis axes, float amount) {
    // The amount is added, not multiplied, so the factor grows evenly with the travel.
    for (int axis = 0; axis < AxisCount; ++axis)
        if (HasAny(axes, AxisAt(axis))) m_scale[axis] += amount;
}

void ScaleHandle::ScaleTargets() {
    const float grid = EffectiveGridUnitSize;
    const auto rounded = [grid](Vec3 scale, float step) {
        return grid > FinestGrid ? scale + GetGridOffset(step, scale) : scale;
    };
    // With an absolute grid the resulting scale of each target is rounded further down; otherwise
    // the common factor is rounded here.
    const Vec3 factor = AbsoluteGrid ? m_scale : rounded(m_scale, grid);
    m_roundedScale = factor;
    for (const auto& [target, reference] : m_refScales) {
        if (!target) continue;
        Vec3 scale = Scale(reference, factor);
        if (AbsoluteGrid) m_roundedScale = scale = rounded(scale, 2.f * grid);
        // The target must still have the rotation it had at the grab, or this would not undo the
        // turn made in OnBeginDrag. A pull past zero stops at MinScale.
        target->SetLocalScale(Max(ReferenceFrame(*target).Inverse() * scale, MinScale));
    }
    if (Model) Model->SetScale(factor);
}

void ScaleHandle::OnDrop() {
    m_scale = m_roundedScale = Vec3::One;
    m_refScales.clear();
    if (Model) Model->SetScale(Vec3::One);
}

void ScaleHandle::UpdateSettings() {
    m_settings.Position = Target()->Position();
    m_settings.Rotation = Rotation();
    m_settings.Scale = m_roundedScale;
    m_settings.SelectedAxis = SelectedAxis();
    m_settings.LockObject = SharedLockObject();
}

RuntimeHandleAxis ScaleHandle::HitTest(float& distance) {
    // UpdateSettings reads the target, so the case without one is left to the base class.
    if (!Target()) return BaseHandle::HitTest(distance);
    if (Model) return Model->HitTest(PointerRay(), distance);
    UpdateSettings();
    return Appearance->HitTestScaleHandle(WindowCamera(), PointerRay(), m_settings, distance);
}

void ScaleHandle::RefreshCommandBuffer(IVireCamera& camera) {
    UpdateSettings();
    Appearance->DoScaleHandle(*camera.VireCommandBuffer(), *camera.Camera(), m_settings, m_isUniform);
}

} // namespace Quorvex::Gripworks
