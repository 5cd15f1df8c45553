/*
 * Turns pointer motion into rotation of the targets, by a ring, the free sphere or the outer
 * screen ring. OnDrag adds the motion to m_delta, StepRotation takes from it a step in the first
 * target's frame, and that step is applied to the active targets and carried on to the real ones.
 * With global axes, m_startingRotation holds the rotation at rest, so the rings line up with the
 * world until a drag turns them. It must therefore stay unchanged through a drag, and OnDrop takes
 * it afresh.
 */
#include "editor/handles/rotate/RotationHandle.h"

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/handles/BaseHandleModel.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "editor/rendering/IVireCamera.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Gripworks {

using namespace Vircom;
using enum RuntimeHandleAxis;

namespace {

/// From this cosine to the line of view, a ring is seen as a circle and is turned by moving around it.
constexpr float FacingRingCosine = 0.8f;

} // namespace

DEFINE_TYPE(RotationHandle) {
    type.Order(3);
    FIELDS(GridSize, XSpeed, YSpeed);
}

void RotationHandle::SetTargets(Transforms targets) {
    BaseHandle::SetTargets(std::move(targets));
    UpdateStartingRotation();
}

void RotationHandle::AddModeLock(Vircom::LockObject& lock, RuntimeHandleAxis viewed) const {
    // Leaves just the ring around the viewed axis free to use.
    LockedParts::AddRotation(lock, (XYZ & ~viewed) | Free | Screen);
}

Quat RotationHandle::StartingRotation() const {
    return PivotRotation() == RuntimePivotRotation::Global ? m_startingRotation : Quat::Identity;
}

void RotationHandle::UpdateStartingRotation() {
    if (const Transform* target = Target()) m_startingRotation = target->Rotation();
}

void RotationHandle::UpdateOverride() {
    // Refreshing this in mid-drag would turn the global rings back to the world axes while the
    // target is still turning.
    if (!IsDragging()) UpdateStartingRotation();
    BaseHandle::UpdateOverride();
}

void RotationHandle::OnPivotRotationChanged() {
    UpdateStartingRotation();
    BaseHandle::OnPivotRotationChanged();
}

bool RotationHandle::IsLocked(RuntimeHandleAxis part) const {
    return HasAny(LockedParts::Rotation(SharedLockObject().get()), part);
}

bool RotationHandle::ForceScreenRotationMode() const {
    // A cosine of 0.8 is about 37 degrees, so a ring whose axis is closer than that to the line of
    // view is turned by moving around it.
    return std::abs(Dot(WindowCamera().GetTransform().Forward(), m_startingRotationAxis)) > FacingRingCosine;
}

bool RotationHandle::OnBeginDrag() {
    if (!BaseHandle::OnBeginDrag() || SelectedAxis() == None) return false;
    const Camera& camera = WindowCamera();
    m_delta = Vec2::Zero;
    m_prevPointer = PointerPosition();
    // Has to be set before ForceScreenRotationMode, which compares this axis with the line of
    // view.
    m_startingRotationAxis = RingRotation() * DirectionOf(SelectedAxis());
    m_forceScreenRotationMode = ForceScreenRotationMode();
    m_viewAxis = Target()->InverseTransformDirection(camera.GetTransform().Forward());

    const Vec2 spoke = m_prevPointer - camera.WorldToScreenPoint(Target()->Position()).XY();
    const float angle = std::atan2(spoke.y, spoke.x);
    // At right angles to the line from the handle's centre to the pointer. A grab straight to the
    // right gives (0, 1), so 20 pixels upwards at a speed of 0.5 make 10 degrees. It stays the
    // same for the whole drag.
    m_tangent = {-std::sin(angle), std::cos(angle)};

    m_eulerRecords.clear();
    for (const Transform* target : ActiveRealTargets())
        if (auto* exposed = target ? target->GetComponent<ExposeToEditor>() : nullptr)
            m_eulerRecords.push_back({exposed, exposed->LocalEuler(), target->LocalRotation()});
    return true;
}

void RotationHandle::OnDrag() {
    if (!Target()) return;
    const Vec2 pointer = PointerPosition();
    m_delta += Scale(pointer - m_prevPointer, {XSpeed, YSpeed});
    m_prevPointer = pointer;

    const Quat step = StepRotation();
    // Nothing to apply: the part is locked, or the motion does not yet make up a snapping step and
    // waits in m_delta.
    if (step == Quat::Identity) return;
    // The step is in the first target's frame. On global axes the others turn about the same world axis, not about
    // the axis that has the same name in their own frames.
    const bool global = PivotRotation() == RuntimePivotRotation::Global;
    // Worked out before the loop, because the loop changes the first target's rotation. For that
    // target both branches below give the same result.
    const Quat inWorld = Target()->Rotation() * step * Target()->Rotation().Inverse();
    for (Transform* target : ActiveTargets())
        if (target) target->SetRotation(global ? inWorld * target->Rotation() : target->Rotation() * step);
    // The Euler records belong to the real targets, so these have to be turned before
    // RecordEulerAngles reads them.
    CarryRealTargets();
    RecordEulerAngles();
}

// In the target's own frame.
Quat RotationHandle::StepRotation() {
    const RuntimeHandleAxis part = SelectedAxis();
    if (part == Screen || m_forceScreenRotationMode) return ScreenRotation(TakeAngle(Dot(m_delta, m_tangent)));

    // The axis across the pointer's motion, as long as the angle.
    const Vec3 inWorld = WindowCamera().GetTransform().TransformDirection({m_delta.y, -m_delta.x, 0.f});
    const Vec3 inTarget = Target()->InverseTransformDirection(inWorld);
    if (IsSingleAxis(part)) {
        // The starting rotation brings the vector from the target's frame into that of the rings,
        // where the component at the part's index is the turn about the grabbed ring.
        const float angle = TakeAngle((StartingRotation() * inTarget)[IndexOf(part)]);
        if (IsLocked(part)) return Quat::Identity;
        return Quat::AngleAxis(angle, Target()->InverseTransformDirection(m_startingRotationAxis));
    }
    // The free sphere uses up all the motion at once and does not snap.
    m_delta = Vec2::Zero;
    return IsLocked(Free) ? Quat::Identity : Quat::Euler(inTarget);
}

Quat RotationHandle::ScreenRotation(float angle) const {
    if (IsLocked(SelectedAxis())) return Quat::Identity;
    if (SelectedAxis() == Screen) return Quat::AngleAxis(angle, m_viewAxis);
    const Vec3 axis = StartingRotationInv() * DirectionOf(SelectedAxis());
    // Flips the angle when the ring's axis points towards the viewer, so that the ring follows the
    // pointer from either side.
    return Quat::AngleAxis(angle * Math::Sign(Dot(m_viewAxis, axis)), axis);
}

// With unit snapping, the motion is kept until it makes up a whole step.
float RotationHandle::TakeAngle(float angle) {
    // With a step of 15, motion worth 9 degrees returns 0 and is kept; at 16 it returns 15 and
    // m_delta starts again from zero. With a step of 0 the whole angle is taken.
    if (std::abs(angle) < EffectiveGridUnitSize) return 0.f;
    m_delta = Vec2::Zero;
    return EffectiveGridUnitSize == 0.f ? angle : Math::Sign(angle) * EffectiveGridUnitSize;
}

void RotationHandle::RecordEulerAngles() {
    for (EulerRecord& record : m_eulerRecords) {
        if (!record.Target) continue;
        const Quat rotation = record.Target->GetTransform().LocalRotation();
        const Vec3 turn = (record.LocalRotation.Inverse() * rotation).EulerAngles();
        // DeltaAngle brings the turn to its short way round: 350 counts as -10. A target at 355
        // that turns by 10 is therefore recorded as 365, not as 5.
        for (int axis = 0; axis < AxisCount; ++axis) record.Angles[axis] += Math::DeltaAngle(0.f, turn[axis]);
        record.LocalRotation = rotation;
        record.Target->SetLocalEulerAngles(record.Angles, false);
    }
}

void RotationHandle::OnDrop() {
    m_eulerRecords.clear();
    m_delta = Vec2::Zero;
    // Takes the starting rotation again, which lines the global rings up with the world for the
    // next drag.
    OnPivotRotationChanged();
}

void RotationHandle::SyncModelTransform() {
    BaseHandle::SyncModelTransform();
    // Replaces the rotation set by the base class, since the rings turn with the target during a
    // drag even on global axes.
    if (Target()) Model->GetTransform().SetRotation(RingRotation());
}

void RotationHandle::UpdateSettings() {
    m_settings.Position = Target()->Position();
    m_settings.Rotation = RingRotation();
    m_settings.SelectedAxis = SelectedAxis();
    m_settings.LockObject = SharedLockObject();
}

RuntimeHandleAxis RotationHandle::HitTest(float& distance) {
    // UpdateSettings reads the target, so the case without one has to leave here.
    if (!Target()) return BaseHandle::HitTest(distance);
    if (Model) return Model->HitTest(PointerRay(), distance);
    UpdateSettings();
    return Appearance->HitTestRotationHandle(WindowCamera(), PointerRay(), m_settings, distance);
}

void RotationHandle::RefreshCommandBuffer(IVireCamera& camera) {
    UpdateSettings();
    Appearance->DoRotationHandle(*camera.VireCommandBuffer(), *camera.Camera(), m_settings, Editor()->IsVR());
}

} // namespace Quorvex::Gripworks
