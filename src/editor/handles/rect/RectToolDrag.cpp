/*
 * Drags a rectangle frame by its centre, a corner or an edge, and moves or resizes the targets
 * with it. OnBeginDrag records the bounds, vertices and targets as they are at the grab, and
 * OnDrag places and sizes the targets from those references, so rounding does not build up from
 * frame to frame. A move is measured in world space, a resize in the frame's own space, where the
 * opposite corner or edge stays put. UpdateConnectedTools passes the frame on to the connected
 * tools, and OnDrop forgets the references.
 */
#include "editor/handles/rect/RectTool.h"

#include "editor/core/objects/ExposeToEditor.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

namespace {

constexpr float FinestGrid = 0.001f;

Vec3 NearestPointOnLine(Vec3 linePoint, Vec3 lineDirection, Vec3 point) {
    const Vec3 direction = lineDirection.Normalized();
    return linePoint + direction * Dot(point - linePoint, direction);
}

// The result turns negative once the grabbed side has crossed the fixed one: 2 at the start and -1
// now give -1, which mirrors the target on that axis.
float SignOfRatio(float now, float atStart) { return Math::Sign(now * Math::Sign(atStart)); }

} // namespace

bool RectTool::OnBeginDrag() {
    if (!BaseHandle::OnBeginDrag()) return false;
    SelectPointOrEdge();
    if (!IsShown() || (m_selectedPointIndex == Nothing && m_selectedEdgeIndex == Nothing)) return false;
    const bool moves = m_selectedPointIndex == CenterPoint;
    if (moves) {
        RecalculateBoundsAndRebuild();
        UpdateConnectedTools();
    }

    // The plane lies across the current axis and passes through the centre of the bounds. If the
    // pointer's ray misses it, no drag starts.
    SetDragPlane(
        Plane(Frame().TransformDirection(UnitVector(IndexOf(m_currentAxis))), Frame().TransformPoint(m_bounds.Center)));
    const std::optional<Vec3> point = GetPointOnDragPlane(PointerRay());
    if (!point) return false;
    // This has to come before CornerOffset and EdgeOffset are called below, because both read
    // m_referencePoints.
    TakeReferences();
    // In world space for a move and in the frame's space for a resize; OnDrag subtracts its new
    // point in the same space.
    m_beginDragPoint = moves ? *point : Frame().InverseTransformPoint(*point);
    if (!moves)
        m_beginDragOffset =
            m_selectedEdgeIndex == Nothing ? CornerOffset(m_beginDragPoint) : EdgeOffset(m_beginDragPoint);
    PaintMeshes(true);
    return true;
}

void RectTool::TakeReferences() {
    m_referenceBounds = m_bounds;
    m_referencePoints = GetVertices();
    m_references.clear();
    for (Transform* target : ActiveTargets()) {
        if (!target) continue;
        const auto* rectangle = dynamic_cast<const RectTransform*>(target);
        m_references.push_back(
            {target, target->Position(), target->LocalScale(), rectangle ? rectangle->Size() : Vec2::Zero});
    }
}

void RectTool::OnDrag() {
    const std::optional<Vec3> point = GetPointOnDragPlane(PointerRay());
    if (!point) return;
    if (m_selectedPointIndex == CenterPoint) {
        MoveBy(*point - m_beginDragPoint);
    } else {
        const Vec3 inFrame = Frame().InverseTransformPoint(*point);
        ResizeTargets(m_selectedEdgeIndex == Nothing ? ResizeByCorner(inFrame) : ResizeByEdge(inFrame));
        BuildMeshes();
    }
    UpdateText();
    UpdateConnectedTools();
}

void RectTool::MoveBy(Vec3 offset) {
    // The correction is worked out for the resulting position, not for the offset, so a frame that
    // began off the grid can still land on it.
    if (EffectiveGridUnitSize > FinestGrid) offset += GetGridOffset(EffectiveGridUnitSize, m_position + offset);
    PlaceFrame(m_position + offset);
    for (const Reference& reference : m_references)
        if (reference.Target) reference.Target->SetPosition(reference.Position + offset);
}

// Half the diagonal from the fixed corner to where the grabbed one is now.
Vec3 RectTool::CornerOffset(Vec3 point) const {
    // With the fixed corner at (0, 0), the grabbed one at (4, 2) and a pull of (2, 0), this is (6,
    // 2) and the offset is (3, 1): both the new centre and the new extents.
    const Vec3 grabbed = m_referencePoints[m_selectedPointIndex] + (point - m_beginDragPoint);
    return (grabbed - m_referencePoints[Opposite(m_selectedPointIndex)]) * 0.5f;
}

// From the fixed edge across to where the grabbed one is now.
Vec3 RectTool::EdgeOffset(Vec3 point) const {
    const auto nearestOn = [this](int edge, Vec3 to) {
        return NearestPointOnLine(m_referencePoints[edge], m_referencePoints[Next(edge)] - m_referencePoints[edge], to);
    };
    // The pointer may have grabbed a little beside the edge. Adding this gap keeps the edge from
    // jumping to the pointer.
    const Vec3 gripToEdge = nearestOn(m_selectedEdgeIndex, m_beginDragPoint) - m_beginDragPoint;
    return point + gripToEdge - nearestOn(Opposite(m_selectedEdgeIndex), point);
}

// The step is in metres, and the offset in the scaled frame.
Vec3 RectTool::SnapOffset(Vec3 offset, float step) const {
    if (EffectiveGridUnitSize <= FinestGrid) return offset;
    for (int axis = 0; axis < AxisCount; ++axis) {
        // A zero scale would make the division below fail, so that axis stays unsnapped.
        if (m_localScale[axis] == 0.f) continue;
        // With a step of 1 and a scale of 2 the local step is 0.5, so an offset of 1.3 becomes
        // 1.5.
        const float localStep = step / m_localScale[axis];
        offset[axis] = Math::Round(offset[axis] / localStep) * localStep;
    }
    return offset;
}

Vec3 RectTool::ResizeByCorner(Vec3 point) {
    // The offset is half the diagonal, so half a grid unit here makes the full side a whole number
    // of units.
    const Vec3 offset = SnapOffset(CornerOffset(point), EffectiveGridUnitSize * 0.5f);
    m_bounds.Center = m_referencePoints[Opposite(m_selectedPointIndex)] + offset;
    Vec3 signs = Vec3::One;
    for (int side : SidesOf(m_currentAxis)) {
        m_bounds.Extents[side] = std::abs(offset[side]);
        signs[side] = SignOfRatio(offset[side], m_beginDragOffset[side]);
    }
    return signs;
}

Vec3 RectTool::ResizeByEdge(Vec3 point) {
    const Vec3 offset = SnapOffset(EdgeOffset(point), EffectiveGridUnitSize);
    const int fixed = Opposite(m_selectedEdgeIndex);
    const Vec3 start = m_referencePoints[fixed], end = m_referencePoints[Next(fixed)];
    // The fixed start corner and the far end of the pulled edge are opposite corners. With start
    // (0, 0), end (4, 0) and offset (0, 3), the centre is (2, 1.5) and the extents are 2 and 1.5.
    m_bounds.Center = (offset + end + start) * 0.5f;
    const auto [first, second] = SidesOf(m_currentAxis);
    for (int side : {first, second}) m_bounds.Extents[side] = std::abs((offset + end - start)[side]) * 0.5f;

    // An edge is pulled across itself, so the larger component of the offset tells which side
    // changes; the other keeps its sign.
    const int pulled = std::abs(offset[second]) > std::abs(offset[first]) ? second : first;
    Vec3 signs = Vec3::One;
    signs[pulled] = SignOfRatio(offset[pulled], m_beginDragOffset[pulled]);
    return signs;
}

void RectTool::ResizeTargets(Vec3 signs) {
    // A flat object has no ratio on its flat axis, and keeps its scale there.
    Vec3 ratios = Vec3::One;
    for (int axis = 0; axis < AxisCount; ++axis)
        if (const float before = m_referenceBounds.Extents[axis]; !Math::Approximately(before + 1.f, 1.f))
            ratios[axis] = signs[axis] * m_bounds.Extents[axis] / before;

    for (const auto& [target, position, scale, rectSize] : m_references) {
        if (!target) continue;
        // A rectangle is resized through its size and keeps its scale.
        if (auto* rectangle = target.As<RectTransform>())
            rectangle->SetSize(Scale(rectSize, {scale.x == 0.f ? 1.f : ratios.x, scale.y == 0.f ? 1.f : ratios.y}));
        else target->SetLocalScale(Scale(scale, ratios));
        const auto* exposed = target->GetComponent<ExposeToEditor>();
        // Taken after the new scale is set, since the vector from pivot to centre changes with it.
        const Vec3 pivotToCenter = exposed ? target->TransformVector(exposed->Bounds().Center) : Vec3::Zero;
        target->SetPosition(Frame().TransformPoint(m_bounds.Center) - pivotToCenter);
    }
}

void RectTool::UpdateConnectedTools() const {
    for (RectTool* other : m_connectedTools) {
        // The list may hold this tool too, whose frame and bounds are already up to date.
        if (other == this) continue;
        other->PlaceFrame(Frame().Position());
        other->SetBounds(m_bounds);
    }
}

void RectTool::OnDrop() {
    m_references.clear();
    SetTargets(RealTargets());
    for (RectTool* other : m_connectedTools)
        if (other != this) other->RecalculateBoundsAndRebuild();
}

} // namespace Quorvex::Gripworks
