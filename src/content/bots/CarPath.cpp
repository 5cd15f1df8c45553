/*
 * Keeps the ordered list of path points and rebuilds the driver's waypoints from it whenever a
 * point is added or removed. A new point is always appended first and, if it belongs further
 * forward, moved there by `InsertAt`; `FinishAdding` then rebuilds the waypoints, renumbers the
 * points and selects the new one. List order, waypoint order and each point's index have to agree,
 * because a point finds its waypoint by its index. Between rebuilds `OnFrame` copies the markers'
 * positions to the waypoints, which is how dragging reaches the driver.
 */
#include "content/bots/CarPath.h"

#include "content/bots/NPCCar.h"
#include "content/scenarios/Scenarions.h"
#include "content/selection/InteractionCamera.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "shell/tools/SceneObjectsTools.h"
#include "vehicles/ai/AIPath.h"

DEFINE_TYPE(CarPath) { FIELDS(_viewPointsRoot); }

namespace {

constexpr int StartSpeed = 10;
constexpr Vec3 FirstPointLift{0.f, 0.01f, 0.f};
constexpr float OvertakeZone = 2.f; ///< Metres to each side.
/// Keeps the line out of the ground, in metres.
constexpr Vec3 LineLift{0.f, 0.15f, 0.f};

} // namespace

void CarPath::OnCreate() {
    PathCore = GetComponentInChildren<Zelvan::AIPath>();
    Line = GetComponent<LineRenderer>();
    PathCore->MaxSpeedLimit = MAX_SPEED / Zelvan::C::KPHMult;
    _firstPoint = &CreatePoint({StartSpeed, GetTransform().Position() + FirstPointLift});
}

void CarPath::OnFrame() {
    // The first point follows the car only while no scenario plays; during one it stays where the
    // drive began.
    if (!Scenarions::IsAnyPlaying() && _firstPoint)
        _firstPoint->GetTransform().SetPosition(CarPosition() + FirstPointLift);
    UpdatePointsPosition();
}

CarPathPoint& CarPath::CreatePoint(const CarPathPoint::PointInfoPreset& info) {
    const Ref<CarPathPoint> pointTemplate = Resources::LoadTemplate<CarPathPoint>(CarPathPoint::TemplatePath);
    CarPathPoint& point = Instantiate(*pointTemplate, GetTransform().Position(), Quat::Identity, _viewPointsRoot.Get());
    // The count is read before the point joins the list. For the first point it is 0, which denies
    // it a handle, and for each point it equals the slot that it is about to take.
    point.Set(info, PointCount() > 0, *this);
    point.UpdateIndex(PointCount());
    _pathPoints.push_back({&point, nullptr});
    UpdateCorePoints();
    return point;
}

CarPathPoint& CarPath::CreatePointBeside(const CarPathPoint& neighbour) {
    const float x = Random::Range(-1.f, 1.f), z = Random::Range(-1.f, 1.f);
    return CreatePoint({neighbour.Info.Speed, neighbour.GetTransform().Position() + Vec3(x, 0.f, z)});
}

void CarPath::AddPoint() { FinishAdding(CreatePointBeside(*_firstPoint)); }

void CarPath::AddPoint(const CarPathPoint& after, int index) {
    CarPathPoint& point = CreatePointBeside(after);
    // The new point is still the last entry, so `back()` gives its own waypoint. That entry is
    // filled because `CreatePoint` has already rebuilt the waypoints.
    InsertAt(point, _pathPoints.back().Waypoint, index);
    FinishAdding(point);
}

void CarPath::FinishAdding(CarPathPoint& point) {
    // An inserted point shifts the ones behind it, so both waypoints and indexes are brought into
    // line before `Select` shows the point to the player.
    UpdateCorePoints();
    UpdatePointsIndexes();
    InteractionCamera* camera = InteractionCamera::Instance();
    if (!camera) return;
    camera->DeselectAll();
    camera->LastInteractionObject = &point;
    point.Select();
}

void CarPath::DeletePoint(CarPathPoint& point) {
    // The entry leaves the list before the object goes, since the rebuild below reads every point
    // still listed.
    TakeOut(point);
    Destroy(&point.Object());
    UpdateCorePoints();
    UpdatePointsIndexes();
}

void CarPath::InsertAt(CarPathPoint& point, Transform* waypoint, int index) {
    TakeOut(point);
    // The clamp counts the list without the point. With four others and index 1 it lands in slot
    // 2, right behind point 1; an index of 9 puts it last, in slot 4.
    _pathPoints.insert(_pathPoints.begin() + Math::Clamp(index + 1, 0, PointCount()), {&point, waypoint});
}

void CarPath::TakeOut(const CarPathPoint& point) {
    std::erase_if(_pathPoints, [&](const PathPoint& entry) { return entry.Point == &point; });
}

void CarPath::UpdateCorePoints() {
    PathCore->Waypoints.clear();
    // The old waypoint objects are destroyed here, so a pointer to one must not be kept across a
    // rebuild. Each entry gets its new one below.
    Quillon::Tools::SceneObjects::SceneObjectsTools::DestroyChilds(PathCore->GetTransform());
    for (PathPoint& entry : _pathPoints) {
        const std::string name = "Point " + std::to_string(PathCore->Waypoints.size());
        entry.Waypoint = &SceneObject::Create(name, &PathCore->GetTransform()).GetTransform();
        // This is where the point was made; `UpdatePointsPosition` moves the waypoint on to where
        // the marker has been dragged.
        entry.Waypoint->SetPosition(entry.Point->Info.Position);
        PathCore->Waypoints.push_back({entry.Waypoint, OvertakeZone, OvertakeZone, entry.Point->Info.SpeedLimit()});
    }
}

void CarPath::UpdatePointsIndexes() {
    for (int index = 0; index < PointCount(); ++index) Point(index).UpdateIndex(index);
}

void CarPath::UpdatePointsPosition() {
    for (const PathPoint& entry : _pathPoints) entry.Waypoint->SetPosition(entry.Point->GetTransform().Position());
}

// Until `TargetCar` is set, the path's own position stands in.
Vec3 CarPath::CarPosition() const { return (TargetCar ? TargetCar->GetTransform() : GetTransform()).Position(); }

void CarPath::ShowRoute(const std::vector<Zelvan::RouteLinePoint>& points) {
    Line->Positions.clear();
    Line->Colors.clear();
    for (const Zelvan::RouteLinePoint& point : points) {
        Line->Positions.push_back(PathCore->GetTransform().TransformPoint(point.Position) + LineLift);
        Line->Colors.push_back(point.Color);
        // The line has one width at each end, so the last point's width holds for the whole of it.
        Line->StartWidth = Line->EndWidth = point.Width;
    }
}
