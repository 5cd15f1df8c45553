/*
 * Draws the selection's rectangle with its two size labels, and finds the corner, edge or centre
 * under the pointer. RecalculateBoundsAndRebuild is the hub: it measures the targets, places the
 * frame, chooses the plane that faces the camera best, and rebuilds meshes and labels from these.
 * It runs when the tool is enabled, when the targets are set and when the best plane changes on
 * hover. The bounds and points are kept in the frame's space, and go through Frame() to reach the
 * world or the screen. Without a window no renderers are made, and the rebuilding methods return
 * early.
 */
#include "editor/handles/rect/RectTool.h"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "editor/core/geometry/TransformExtensions.h"
#include "editor/core/geometry/UnitsConverter.h"
#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/handles/ScreenPicking.h"
#include "editor/handles/WindowOverlay.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "editor/rendering/GraphicsSettingsExt.h"
#include "editor/rendering/GraphicsUtility.h"
#include "editor/rendering/IRenderersCache.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldText.h"

namespace Quorvex::Gripworks {

using namespace Vircom;
using enum RuntimeHandleAxis;

namespace {

constexpr float PointRadius = 4.5f;   ///< Pixels.
constexpr float PickDistance = 20.f;  ///< Pixels.
// Distances are squared, so a point 10 pixels away counts as 100 * 0.1 = 10: an edge 3 pixels away
// (9) beats it, one 4 pixels away (16) does not.
constexpr float PointPriority = 0.1f; ///< An edge wins only when its squared distance is ten times smaller.
// What a locked plane scores in GetAxis. It still wins when the free planes are seen almost
// edge-on, under about 6 degrees, and then the tool is hidden instead of showing a sliver.
constexpr float LockedPlaneCosine = 0.1f;
constexpr float LabelSize = 1.7f;

/// How a size label lies in a plane. The angles let it be read when looking along, and against, the plane's normal.
struct LabelPose {
    // The edge that carries the label at its middle. Edge 0 runs along the plane's first side,
    // edges 1 and 3 along its second, so it has to match the order of SidesOf.
    int Edge;
    Vec3 Along, Against;
};
/// By the plane's normal.
constexpr LabelPose LabelPoses[AxisCount][2] = {
    {{0, {180, -90, -90}, {0, -90, -90}}, {3, {0, -270, 0}, {0, -90, 0}}},
    {{0, {270, 0, 180}, {90, 0, 0}}, {1, {270, 0, 90}, {90, 0, 90}}},
    {{0, {0, 0, 0}, {0, 180, 0}}, {1, {0, 0, 90}, {180, 0, 90}}},
};

// A null pointer gives false, so one empty target is enough to keep the tool out of rect transform
// mode.
bool IsRectTransform(const Transform* transform) { return dynamic_cast<const RectTransform*>(transform) != nullptr; }

std::optional<Bounds> WorldBoundsOf(const BaseHandle::Transforms& targets) {
    // Starts empty instead of as a default box, which would pull the origin into the result. It
    // stays empty when nothing could be measured.
    std::optional<Bounds> all;
    const auto enclose = [&](const Bounds& bounds) {
        if (all) all->Encapsulate(bounds);
        else all = bounds;
    };
    for (const Transform* target : targets) {
        if (!target) continue;
        for (const Renderer* renderer : target->GetComponentsInChildren<Renderer>())
            if (renderer->Object().ActiveInHierarchy()) enclose(renderer->Bounds());
        // A rect transform has a size of its own even with no renderer below it. Its bounds are
        // relative to the target, hence the step into the world.
        if (IsRectTransform(target))
            enclose(
                TransformExtensions::CalculateRelativeRectTransformBounds(*target).Transformed(target->LocalToWorld()));
    }
    return all;
}

} // namespace

DEFINE_TYPE(RectTool) { FIELDS(GridSize, m_txtSize1, m_txtSize2, m_metric); }

void RectTool::OnCreate() {
    BaseHandle::OnCreate();
    if (!Window()) return;
    m_linesRenderer = &CreatePart("Lines", "Quorvex/Vircom/LineBillboard");
    m_pointsRenderer = &CreatePart("Points", "Hidden/Gripworks/PointBillboard");
    m_lines = m_linesRenderer->GetComponent<MeshFilter>()->SharedMesh;
    m_points = m_pointsRenderer->GetComponent<MeshFilter>()->SharedMesh;
    m_lines->Name = "RectToolLines";
    m_points->Name = "RectToolVertices";
    // Only the editor camera draws them, so that they vanish with the tool.
    for (Renderer* renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->SetEnabled(false);
        renderer->Object().SetLayer(WindowOverlay::Layer(*Window()));
    }
}

MeshRenderer& RectTool::CreatePart(std::string name, std::string_view shader) {
    const auto material = Material::Create(shader);
    // The handle has to stay visible through the objects that it surrounds, so the depth test
    // always passes.
    material->SetInt("_HandleZTest", int(CompareFunction::Always));
    // Each part gets its own material, because OnEnableOverride gives lines and points different
    // scales.
    return MeshRenderer::AddTo(Object().CreateChild(std::move(name)), std::make_shared<Mesh>(), material);
}

void RectTool::OnEnableOverride() {
    const float scale = Appearance->HandleScale();
    m_linesRenderer->SharedMaterial()->SetFloat("_Scale", scale);
    m_pointsRenderer->SharedMaterial()->SetFloat("_Scale", scale * PointRadius);
    for (const WorldText* label : {m_txtSize1, m_txtSize2})
        if (label) label->GetTransform().SetLocalScale(Vec3::One * scale);
    RecalculateBoundsAndRebuild();
    m_connectedTools.emplace_back(this);
    ShowRenderers(true);
}

void RectTool::OnDisableOverride() {
    std::erase(m_connectedTools, Ref<RectTool>(this));
    ShowRenderers(false);
}

void RectTool::ShowRenderers(bool show) {
    IRenderersCache* cache = VireCamera() ? VireCamera()->RenderersCache() : nullptr;
    if (!cache) return;
    const std::vector<Renderer*> renderers = GetComponentsInChildren<Renderer>(Inactive::Include);
    // Both OnStartOverride and OnEnableOverride come through here, so the renderers are taken out
    // before they are added, which keeps them from being listed twice.
    cache->Remove(renderers);
    if (show) cache->Add(renderers, false, true);
    cache->Refresh();
}

void RectTool::UpdateOverride() {
    // Hovering is suspended during a drag, or else the pointer could pass to another corner and
    // change the part that is being dragged.
    if (!IsDragging() && !Tools().IsViewing() && Window()->IsPointerOver()) SelectPointOrEdge();
}

void RectTool::OnLateFrame() {
    BaseHandle::OnLateFrame();
    // The font size depends on where the camera is, so it is worked out anew each frame while the
    // tool is awake.
    if (IsAwake()) UpdateFontSize();
}

void RectTool::SetTargets_Internal(Transforms targets) {
    BaseHandle::SetTargets_Internal(std::move(targets));
    // all_of is true for an empty list, hence the separate check. The mode must be known before
    // the rebuild below, since GetAxis reads it.
    m_isInRectTransformMode = !ActiveRealTargets().empty() && std::ranges::all_of(ActiveRealTargets(), IsRectTransform);
    RecalculateBoundsAndRebuild();
}

Vec3 RectTool::GetCommonCenterPosition() const {
    // Uses the pose that FindRectangle stored. With scale 2, no rotation, position {1, 0, 0} and
    // centre {0, 1, 0}, the result is {1, 2, 0}.
    return Mat4::TRS(m_position, m_rotation, m_localScale).MultiplyPoint(m_bounds.Center);
}

void RectTool::Refresh() {
    // The common centre belongs at the rectangle's centre, and setting the targets anew puts it there.
    SetTargets(RealTargets());
}

void RectTool::SetMetric(bool metric) {
    m_metric = metric;
    UpdateText();
}

void RectTool::SetBounds(const Bounds& bounds) {
    // The bounds are taken in the frame's space. The frame, the plane and m_hasRectangle stay as
    // they are.
    m_bounds = bounds;
    BuildMeshes();
    UpdateText();
}

bool RectTool::IsAxisLocked(RuntimeHandleAxis axis) const {
    const LockPtr& lock = SharedLockObject();
    // Without a lock object nothing is locked, and for anything but the three planes the answer is
    // false.
    return lock && ((axis == XY && lock->RectXY()) || (axis == XZ && lock->RectXZ()) || (axis == YZ && lock->RectYZ()));
}

bool RectTool::IsShown() const { return m_hasRectangle && IsPlane(m_currentAxis) && !IsAxisLocked(m_currentAxis); }

// PlaceFrame gives both parts the same pose and scale, so the lines' transform can stand for the
// two of them.
Transform& RectTool::Frame() const { return m_linesRenderer->GetTransform(); }

void RectTool::PlaceFrame(Vec3 position) const {
    for (const Renderer* part : {m_linesRenderer, m_pointsRenderer}) {
        part->GetTransform().SetPose(position, m_rotation);
        part->GetTransform().SetLocalScale(m_localScale);
    }
}

void RectTool::RecalculateBoundsAndRebuild() {
    // Comes before the early return, so that GetCommonCenterPosition has a current pose and bounds
    // even while there is no camera.
    m_hasRectangle = FindRectangle();
    if (!m_linesRenderer || !Window() || !Window()->Camera()) return;
    // The order matters: GetAxis turns the view into the frame's space, and the meshes and labels
    // depend on the plane that it picks.
    PlaceFrame(m_position);
    m_currentAxis = GetAxis(m_currentDot);
    BuildMeshes();
    UpdateText();
    UpdateFontSize();
}

bool RectTool::FindRectangle() {
    // The identity frame serves world bounds. Only a single exposed target replaces it, with its
    // own pose, so that the rectangle turns with the object.
    m_position = Vec3::Zero;
    m_rotation = Quat::Identity;
    m_localScale = Vec3::One;
    const Transforms& targets = ActiveRealTargets();
    const Transform* single = targets.size() == 1 ? targets.front().Get() : nullptr;
    if (const auto* exposed = single ? single->GetComponent<ExposeToEditor>() : nullptr) {
        m_bounds = exposed->Bounds();
        m_position = single->Position();
        m_rotation = single->Rotation();
        m_localScale = single->LossyScale();
    } else {
        // Without targets a handle has its own object for one, and the rectangle must not measure itself.
        m_bounds = single == &GetTransform() ? Bounds{} : WorldBoundsOf(targets).value_or(Bounds{});
    }
    // All three extents must be near zero for there to be no rectangle; a flat box such as {1, 1,
    // 0} still has one.
    return !Nearly(m_bounds.Extents, Vec3::Zero);
}

RuntimeHandleAxis RectTool::GetAxis(float& dot) const {
    dot = 1.f;
    if (m_isInRectTransformMode) return XY;
    const Camera& camera = WindowCamera();
    const Transform& eye = camera.GetTransform();
    // A perspective view is judged along the line from the eye to the frame, an orthographic one
    // by the camera's direction, which is the same everywhere.
    const Vec3 view = Frame().InverseTransformDirection(
        camera.Orthographic ? eye.Forward() : (Frame().Position() - eye.Position()).Normalized());
    const auto facing = [&](RuntimeHandleAxis plane) {
        return IsAxisLocked(plane) ? LockedPlaneCosine : std::abs(view[IndexOf(plane)]);
    };
    // The component along a plane's normal tells how squarely it is seen. For a view of {0.6, 0,
    // 0.8} XY wins with 0.8; if XY is locked it scores 0.1 and YZ wins with 0.6. On a tie the
    // earlier plane is kept.
    const RuntimeHandleAxis best = std::ranges::max({XY, XZ, YZ}, {}, facing);
    // Unlike the score this keeps its sign, from which UpdateText learns on which side of the
    // plane the camera is.
    dot = view[IndexOf(best)];
    return best;
}

// XY gives {0, 1}, XZ gives {0, 2} and YZ gives {1, 2}.
std::array<int, 2> RectTool::SidesOf(RuntimeHandleAxis plane) { return {plane == YZ ? 1 : 0, plane == XY ? 1 : 2}; }

RectTool::Points RectTool::GetVertices(RuntimeHandleAxis axis, const Bounds& bounds) {
    const auto [first, second] = SidesOf(axis);
    const Vec3 u = UnitVector(first) * bounds.Extents[first], v = UnitVector(second) * bounds.Extents[second];
    const Vec3 center = bounds.Center;
    // The corners go round the rectangle, so neighbours share an edge and opposites are two apart.
    // In XY, extents {2, 1, 0} about the origin give {2, 1}, {-2, 1}, {-2, -1}, {2, -1}. The plane
    // passes through the middle of the box.
    return {center + u + v, center - u + v, center - u - v, center + u - v, center};
}

Color32 RectTool::GetColor(RuntimeHandleAxis axis) const { return Appearance->Colors()->AxisColor(IndexOf(axis)); }

void RectTool::BuildMeshes() {
    if (!m_lines) return;
    // Cleared before the check, so that a hidden rectangle leaves nothing to draw.
    m_lines->Clear();
    m_points->Clear();
    if (!IsShown()) return;
    const Points points = GetVertices();
    const std::vector<int> each{0, 1, 2, 3, CenterPoint};
    if (GraphicsSettingsExt::supportsGeometryShaders) {
        m_points->SetVertices({points.begin(), points.end()});
        m_points->SetIndices(each, MeshTopology::Points);
    } else {
        GraphicsUtility::CreatePointBillboardMesh(points, each, {}, *m_points);
    }
    // Each edge has its own two ends, so that it can be coloured alone.
    std::vector<Vec3> ends;
    for (int edge = 0; edge < CornerCount; ++edge) ends.insert(ends.end(), {points[edge], points[Next(edge)]});
    std::vector<int> lines(ends.size());
    std::iota(lines.begin(), lines.end(), 0);
    m_lines->SetVertices(std::move(ends));
    m_lines->SetIndices(std::move(lines), MeshTopology::Lines);
    // The new meshes have no colours yet. During a drag the whole rectangle takes the selection
    // colour.
    PaintMeshes(IsDragging());
}

void RectTool::PaintMeshes(bool allSelected) {
    const auto paint = [&](Mesh& mesh, int parts, int selected) {
        std::vector<Color32> colors;
        // The vertices have to lie part by part in equal runs: eight line vertices over four edges
        // make two each. An empty mesh gives runs of 0 and so no colours, and Nothing matches no
        // part.
        for (int part = 0; part < parts; ++part)
            colors.insert(colors.end(), size_t(mesh.VertexCount() / parts),
                          allSelected || part == selected ? Appearance->Colors()->SelectionColor
                                                          : GetColor(m_currentAxis));
        mesh.SetColors(std::move(colors));
    };
    paint(*m_points, CornerCount + 1, m_selectedPointIndex);
    paint(*m_lines, CornerCount, m_selectedEdgeIndex);
}

void RectTool::UpdateText() {
    if (!m_linesRenderer) return;
    const std::array labels{m_txtSize1.Get(), m_txtSize2.Get()};
    for (size_t i = 0; i < labels.size(); ++i) {
        if (!labels[i]) continue;
        labels[i]->Object().SetActive(IsShown());
        labels[i]->Content.clear();
        if (!IsShown()) continue;
        const int side = SidesOf(m_currentAxis)[i];
        // The bounds do not include the frame's scale: a size of 1 at scale 2 is labelled 2.00.
        const float size = m_bounds.Size()[side] * m_localScale[side];
        labels[i]->Content = m_metric ? fmt::format("{:.2f}", size) : UnitsConverter::MetersToFeetInches(size);

        const LabelPose& pose = LabelPoses[IndexOf(m_currentAxis)][i];
        const Points points = GetVertices();
        labels[i]->GetTransform().SetPose(
            Frame().TransformPoint(Lerp(points[pose.Edge], points[Next(pose.Edge)], 0.5f)),
            m_rotation * Quat::Euler(m_currentDot >= 0.f ? pose.Along : pose.Against));
    }
}

void RectTool::UpdateFontSize() {
    for (WorldText* label : {m_txtSize1, m_txtSize2})
        if (label)
            label->FontSize =
                GraphicsUtility::GetScreenScale(label->GetTransform().Position(), WindowCamera()) * LabelSize;
}

void RectTool::SelectPointOrEdge() {
    // GetAxis also refreshes m_currentDot. When the plane changes, the old indices would mean
    // corners of another rectangle, so they are dropped before the rebuild paints.
    if (GetAxis(m_currentDot) != m_currentAxis) {
        m_selectedPointIndex = m_selectedEdgeIndex = Nothing;
        RecalculateBoundsAndRebuild();
    }
    if (!IsShown()) return;
    const PickResult point = PickPoint(GetVertices(), PickDistance);
    const PickResult edge = PickEdge(GetVertices(), PickDistance);
    // A pick that finds no point keeps its limit as the distance, so the factor applies then too:
    // with a margin of 1, 400 becomes 40, and an edge must lie within about 6.3 pixels.
    const float pointDistance = point.Distance * PointPriority;
    // Exactly on a corner both are 0, and a finger that comes down there has hovered over nothing before.
    const bool pointWins = pointDistance <= edge.Distance;
    m_selectedPointIndex = pointWins ? point.Index : Nothing;
    m_selectedEdgeIndex = pointWins ? Nothing : edge.Index;
    PaintMeshes();
}

Vec2 RectTool::ToScreen(Vec3 point) const {
    return WindowCamera().WorldToScreenPoint(Frame().TransformPoint(point)).XY();
}

RectTool::PickResult RectTool::PickPoint(const Points& points, float maxDistance) const {
    // The limit is the starting distance, squared like those offered, so anything at or beyond it
    // leaves the index at Nothing. The centre is offered along with the corners.
    PickResult nearest{Nothing, std::pow(Appearance->SelectionMargin() * maxDistance, 2.f)};
    for (int point = 0; point < int(points.size()); ++point)
        nearest.Offer(point, (ToScreen(points[point]) - PointerPosition()).SquaredLength());
    return nearest;
}

RectTool::PickResult RectTool::PickEdge(const Points& points, float maxDistance) const {
    PickResult nearest{Nothing, std::pow(Appearance->SelectionMargin() * maxDistance, 2.f)};
    const Vec2 pointer = PointerPosition();
    for (int edge = 0; edge < CornerCount; ++edge) {
        // Measured to the segment and not to its endless line: past an end, the distance is that
        // to the corner.
        const Vec2 onEdge =
            ScreenPicking::NearestOnSegment(ToScreen(points[edge]), ToScreen(points[Next(edge)]), pointer);
        nearest.Offer(edge, (onEdge - pointer).SquaredLength());
    }
    return nearest;
}

} // namespace Quorvex::Gripworks
