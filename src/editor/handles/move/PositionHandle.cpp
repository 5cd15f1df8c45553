/*
 * Moves the targets by dragging an axis or plane, by snapping a grabbed point onto another, or by
 * dropping them on the ground. A drag starts in OnBeginDrag, which grabs a plane, and OnDrag then
 * adds the pointer's travel on that plane, freely or in grid units. While snapping is on, OnDrag
 * stands back and UpdateSnap moves the handle instead. Both ways meet in Position and SetPosition,
 * which include the offset to the grabbed point. UpdateFrame must have run before the drag maths,
 * which reads its matrices.
 */
#include "editor/handles/move/PositionHandle.h"

#include "editor/core/windows/RuntimeWindow.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "editor/handles/move/PositionHandleInput.h"
#include "editor/handles/move/PositionHandleModel.h"
#include "editor/rendering/IVireCamera.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Quorvex::Gripworks {

using namespace Vircom;
using enum RuntimeHandleAxis;

namespace {

constexpr float GridStepThreshold = 2.f / 3.f; ///< The share of a unit from which it is taken.
constexpr float FarClipShare = 0.95f;          ///< How far out a drag may carry the handle.
constexpr float SnapGrabPixels = 10.f;

/// Where the line straight up from `position` leaves the view.
std::optional<Vec3> TopOfView(Vec3 position, const Camera& camera) {
    const Ray up(position, Vec3::Up);
    std::optional<Vec3> top;
    for (const Plane& plane : camera.ViewFrustum().Planes)
        if (const auto distance = plane.Raycast(up); distance && *distance > 0.f) top = up.PointAt(*distance);
    return top;
}

// Takes the hit closest to where the target is now, not the first one below `above`: with the
// target at height 1, a floor at 0 wins over a roof at 4. The target's own colliders and the
// handle models are passed over, or the target would land on itself or on its handle.
std::optional<RaycastHit> NearestGround(const Transform& target, Vec3 above) {
    std::optional<RaycastHit> nearest;
    for (const RaycastHit& hit : Physics::RaycastAll(Ray(above, Vec3::Down))) {
        if (hit.Collider->GetTransform().IsChildOf(target) || hit.Collider->GetComponentInParent<BaseHandleModel>())
            continue;
        if (!nearest || Distance(hit.Point, target.Position()) < Distance(nearest->Point, target.Position()))
            nearest = hit;
    }
    return nearest;
}

} // namespace

DEFINE_TYPE(PositionHandle) {
    type.Order(1);
    FIELDS(GridSize);
}

// The shared snapping flag is cleared before subscribing and the handler is then called by hand,
// so the offset and the model are reset even if the flag was off already.
void PositionHandle::OnEnableOverride() {
    if (!FindInput()) Object().AddComponent<PositionHandleInput>().SetHandle(this);
    m_isInVertexSnappingMode = false;
    m_snapSearch = {};
    Tools().SetIsSnapping(false);
    Tools().IsSnappingChanged.Subscribe(this, &PositionHandle::OnSnappingChanged);
    OnSnappingChanged();
}

void PositionHandle::OnDisableOverride() {
    m_snapSearch = {};
    if (!Editor()) return;
    // Unsubscribing comes first, so that clearing the flag does not call back into a handle that
    // is being disabled.
    Tools().IsSnappingChanged.Unsubscribe(this);
    Tools().SetIsSnapping(false);
}

void PositionHandle::AddModeLock(Vircom::LockObject& lock, RuntimeHandleAxis viewed) const {
    LockedParts::AddPosition(lock, viewed);
}

void PositionHandle::UpdateOverride() {
    BaseHandle::UpdateOverride();
    UpdateCurrentMode();
    if (Tools().IsViewing() || !HasPointer()) return;
    // A drag along Y is left alone, or the ground would pull the targets back while they are being
    // lifted.
    if (IsDragging() && SnapToGround && SelectedAxis() != Y) PutTargetsOnGround();
    if (IsSnapping()) UpdateSnap();
}

void PositionHandle::UpdateFrame() {
    m_matrix = Mat4::TRS(Position(), Rotation(), Appearance->Mirror());
    m_inverse = m_matrix.Inverse();
    m_settings.Position = Position();
    m_settings.Rotation = Rotation();
    m_settings.SelectedAxis = SelectedAxis();
    m_settings.LockObject = SharedLockObject();
}

RuntimeHandleAxis PositionHandle::HitTest(float& distance) {
    UpdateFrame();
    if (Model) return Model->HitTest(PointerRay(), distance);
    return Appearance->HitTestPositionHandle(WindowCamera(), PointerRay(), m_settings, distance);
}

void PositionHandle::RefreshCommandBuffer(IVireCamera& camera) {
    UpdateFrame();
    Appearance->DoPositionHandle(*camera.VireCommandBuffer(), *camera.Camera(), m_settings, IsSnapping());
}

// In snapping mode a drag may start near the grabbed point without any drag plane. Otherwise a
// part must be selected and the pointer's ray must meet the plane.
bool PositionHandle::OnBeginDrag() {
    if (!BaseHandle::OnBeginDrag()) return false;
    m_prevPoint.reset();
    if (IsSnapping() && SelectedAxis() != Snap) return HitSnapHandle();
    if (SelectedAxis() == None) return false;
    if (GrabDragPlane()) return true;
    if (!IsPlane(SelectedAxis())) SetSelectedAxis(None);
    return false;
}

bool PositionHandle::GrabDragPlane() {
    const RuntimeHandleAxis part = SelectedAxis();
    // Both grid positions restart at the handle, so no lag is left over from an earlier drag.
    m_currentPosition = m_cursorPosition = Position();
    SetDragPlane(IsPlane(part) ? GetDragPlane(m_matrix, UnitVector(IndexOf(part))) : GetDragPlane(DirectionOf(part)));
    m_prevPoint = GetPointOnDragPlane(PointerRay());
    return m_prevPoint.has_value();
}

void PositionHandle::OnDrag() {
    if (IsSnapping()) {
        // Forgetting the point makes the next ordinary drag step grab the plane again. Otherwise
        // the travel made while snapping would be added in one jump.
        m_prevPoint.reset();
        return;
    }
    if (!m_prevPoint && !GrabDragPlane()) return;
    const std::optional<Vec3> point = GetPointOnDragPlane(PointerRay());
    if (!point) return;

    // Kept so that a step that ends too far out can be undone as a whole.
    const Vec3 positionBefore = Position(), currentBefore = m_currentPosition, cursorBefore = m_cursorPosition;
    const Vec3 move = MoveFor(*point - *m_prevPoint);
    if (EffectiveGridUnitSize == 0.f) {
        SetPosition(Position() + move);
        m_currentPosition = m_cursorPosition = Position();
    } else {
        MoveByGridUnits(move);
    }

    const Camera& camera = WindowCamera();
    // With a far clip of 1000 the handle may go out to 950. Beyond that the step is undone and
    // m_prevPoint stays at the last accepted point, so the next travel is measured from there and
    // the handle does not drift from the pointer.
    if (Distance(Position(), camera.GetTransform().Position()) <= camera.FarClip * FarClipShare) {
        m_prevPoint = point;
        return;
    }
    SetPosition(positionBefore);
    m_currentPosition = currentBefore;
    m_cursorPosition = cursorBefore;
}

// The free axes give only the direction: the length is always the pointer's whole travel.
Vec3 PositionHandle::MoveFor(Vec3 pointerTravel) const {
    // A selection that names none of the three axes moves along all that are not locked.
    const RuntimeHandleAxis dragged = HasAny(SelectedAxis(), XYZ) ? SelectedAxis() : XYZ;
    const RuntimeHandleAxis free = dragged & ~LockedParts::Position(SharedLockObject().get());
    // In the handle's own axes. Without rotation or mirroring, a travel of (3, 4, 0) on the X axis
    // becomes (5, 0, 0).
    const Vec3 travel = m_inverse.MultiplyVector(pointerTravel);
    Vec3 direction;
    for (int axis = 0; axis < AxisCount; ++axis)
        if (HasAny(free, AxisAt(axis))) direction[axis] = travel[axis];
    return m_matrix.MultiplyVector(direction).Normalized() * travel.Length();
}

void PositionHandle::MoveByGridUnits(Vec3 move) {
    m_cursorPosition += move;
    // With a unit of 1, a lag of 0.7 takes a whole step and leaves -0.3, so the cursor must come
    // back to about 0.33 before the step is undone. That keeps the handle from flickering between
    // two places. Each call takes at most one unit per axis, and a longer lag is made up in later
    // calls.
    const Vec3 lag = m_cursorPosition - m_currentPosition;
    for (int axis = 0; axis < AxisCount; ++axis)
        if (std::abs(lag[axis]) >= EffectiveGridUnitSize * GridStepThreshold)
            m_currentPosition[axis] += Math::Sign(lag[axis]) * EffectiveGridUnitSize;
    if (SnapsToGrid()) m_currentPosition += GetGridOffset(SizeOfGrid(), m_currentPosition);
    SetPosition(m_currentPosition);
}

void PositionHandle::OnDrop() {
    // The grid comes before the ground, so the surface has the last word on where a target rests.
    // The real targets are carried along once both are done.
    if (SnapsToGrid()) SnapActiveTargetsToGrid();
    if (SnapToGround && Window()->Camera()) PutTargetsOnGround();
    CarryRealTargets();
}

bool PositionHandle::SnapsToGrid() const { return SnapToGrid() && !Math::Approximately(SizeOfGrid(), 0.f); }

// Each target gets an offset of its own, so the distances between targets can change.
void PositionHandle::SnapActiveTargetsToGrid() {
    for (Transform* target : ActiveTargets())
        if (target) target->SetPosition(target->Position() + GetGridOffset(SizeOfGrid(), target->Position()));
}

void PositionHandle::PutTargetsOnGround() {
    SnapActiveTargetsToGround(ActiveTargets(), WindowCamera(), true);
    // Set on the transform itself, as SetPosition would take off the snapping offset.
    if (const Transform* target = Target()) GetTransform().SetPosition(target->Position());
}

void PositionHandle::SnapActiveTargetsToGround(const Transforms& targets, const Camera& camera, bool rotate) {
    for (Transform* target : targets) {
        // A null target, or one with nothing above or below it to find, stays where it is.
        const std::optional<Vec3> top = target ? TopOfView(target->Position(), camera) : std::nullopt;
        const std::optional<RaycastHit> ground = top ? NearestGround(*target, *top) : std::nullopt;
        if (!ground) continue;
        target->SetPosition(ground->Point);
        // Applied on top of the present rotation, this turns the target's up onto the normal by
        // the shortest way and keeps its heading as far as possible.
        if (rotate) target->SetRotation(Quat::FromTo(target->Up(), ground->Normal) * target->Rotation());
    }
}

bool PositionHandle::IsSnapping() const { return m_isInVertexSnappingMode || Tools().IsSnapping(); }

void PositionHandle::SetIsInVertexSnappingMode(bool snapping) {
    m_isInVertexSnappingMode = snapping;
    if (!snapping) {
        SetSelectedAxis(None);
        // The offset outlives the key while the shared flag still keeps snapping on.
        if (!IsSnapping()) m_handleOffset = Vec3::Zero;
    } else if (LockedParts::Position(SharedLockObject().get()) != XYZ) {
        // Counts the pointer as seen, so UpdateSnap searches only once it has moved.
        m_prevMousePosition = PointerPosition();
        BeginSnap();
    }
    ShowSnappingOnModel(snapping);
}

void PositionHandle::OnSnappingChanged() {
    if (Tools().IsSnapping()) {
        BeginSnap();
    } else {
        m_handleOffset = Vec3::Zero;
        ShowSnappingOnModel(false);
    }
}

void PositionHandle::BeginSnap() {
    if (!Window()->Camera()) return;
    ShowSnappingOnModel(true);
    m_snapSearch.Gather(Target() ? RealTargets() : Transforms{}, WindowCamera());
}

void PositionHandle::UpdateSnap() {
    SetSelectedAxis(IsDragging() ? Snap : None);
    const Vec2 pointer = PointerPosition();
    // The searches are skipped while the pointer rests, and the last point found stays in force.
    if (Nearly(pointer, m_prevMousePosition)) return;
    m_prevMousePosition = pointer;

    const Camera& camera = WindowCamera();
    const bool vertices = Tools().SnappingMode() == SnappingMode::Vertex;
    if (IsDragging()) {
        const LayerMask mask = Editor()->CameraLayerSettings().RaycastMask();
        const auto point = vertices ? m_snapSearch.VertexToDropOn(camera, pointer, mask)
                                    : m_snapSearch.CornerToDropOn(camera, pointer);
        if (!point) return;
        // The grabbed point lands on the found one: an object at x = 1 grabbed at x = 2 has an
        // offset of 1, so dropping on x = 5 puts the object at 4.
        SetPosition(*point);
        BaseHandle::UpdateOverride(); // The targets follow now, or a release in the next frame would leave them behind.
    } else {
        const auto point = vertices ? SnapSearch::VertexToGrab(RealTargets(), camera, pointer)
                                    : m_snapSearch.CornerToGrab(camera, pointer);
        // Only the offset changes here, so the handle jumps to the point while the object stays.
        if (point) m_handleOffset = *point - GetTransform().Position();
    }
}

bool PositionHandle::HitSnapHandle() const {
    // The reach is a square, not a circle: 8 pixels across and 9 up still hit, though that is 12
    // away.
    const Vec2 offset = PointerPosition() - WindowCamera().WorldToScreenPoint(Position()).XY();
    return std::abs(offset.x) <= SnapGrabPixels && std::abs(offset.y) <= SnapGrabPixels;
}

void PositionHandle::ShowSnappingOnModel(bool snapping) {
    if (auto* model = Model.As<PositionHandleModel>()) model->SetIsVertexSnapping(snapping);
}

} // namespace Quorvex::Gripworks
