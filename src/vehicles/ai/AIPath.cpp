/*
 * Turns a list of waypoints into a smooth route that can be asked for a point at any distance
 * along it. Waking registers the path and caches its waypoint positions with their running
 * distances. Queries find the segment in that cache, then blend the waypoints' zones and speed
 * limits and curve the position. Outside play, each frame refreshes the cache and redraws the
 * route line, so moved waypoints show up; during play the cache stays as it was.
 */
#include "vehicles/ai/AIPath.h"

#include <algorithm>

#include "content/scenarios/Scenarions.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "shell/logging/LoggerHelper.h"
#include "vehicles/ai/IRouteLine.h"

namespace Zelvan {
namespace {

constexpr float DirectionSampleDistance = 0.1f;
/// A point that was dragged out to the horizon must not make the line endless.
constexpr float MaxLinePoints = 4000.f;

} // namespace

DEFINE_TYPE(AIPath) {
    FIELDS(LoopedPath, MaxSpeedLimit, AIConfigAsset, Waypoints, ShowGizmo, EditorVisualisationSubsteps,
           ShowOvertakeGizmo, HighlightedIndex, SelectedWaypoint);
}

void AIPath::OnCreate() {
    // Destroyed paths leave empty references in the static list. They go first, so that a path
    // waking after all the others are gone becomes FirstPath.
    std::erase(AIPaths, nullptr);
    if (AIPaths.empty()) FirstPath = this;
    AIPaths.push_back(this);

    const bool isRoute = Waypoints.size() >= 2;
    if (isRoute) CachePositionsAndDistances();
    Code::Helpers::LoggerHelper::Log(fmt::format("[AIPath] Waypoints.Count = {}", isRoute ? Waypoints.size() : 0));
    PointsCount = int(Waypoints.size());
    for (WaypointData& waypoint : Waypoints) waypoint.SpeedLimit = Math::Clamp(waypoint.SpeedLimit, 0.f, MaxSpeedLimit);
}

// Distances are summed over the straight lines between waypoints, so Length is a little shorter
// than the curve that is driven.
void AIPath::CachePositionsAndDistances() {
    PointsCount = int(Waypoints.size());
    Points.clear();
    Distances.clear();
    for (const WaypointData& waypoint : Waypoints) Points.push_back(waypoint.position());
    // The start is repeated as the end, which gives the closing segment a length. Three waypoints
    // make four points, with distances such as 0, 10, 20 and 30.
    if (LoopedPath && !Points.empty()) Points.push_back(Points.front());
    Length = 0.f;
    for (size_t i = 0; i < Points.size(); ++i) {
        if (i > 0) Length += Distance(Points[i - 1], Points[i]);
        Distances.push_back(Length);
    }
}

// Runs from p1 at i = 0 to p2 at i = 1. The outer points p0 and p3 only shape the bend, so
// neighbouring segments join without a kink.
Vec3 AIPath::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i) {
    return 0.5f * (2.f * p1 + (p2 - p0) * i + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * i * i +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * i * i * i);
}

Vec3 AIPath::GetRoutePosition(float distance, float& overtakeZoneLeft, float& overtakeZoneRight,
                              float& speedLimit) const {
    if (Distances.empty() || Waypoints.empty()) {
        Log::Error("[AIPath] Distances list is empty!");
        return GetTransform().Position();
    }
    // A loop wraps, so callers may let their distance grow lap after lap; an open path holds at
    // its ends.
    distance = LoopedPath ? Math::Repeat(distance, Length) : Math::Clamp(distance, 0.f, Length);
    const int last = int(Distances.size()) - 1;
    // Takes the last point at or before the distance. With distances 0, 10, 20 and 30, a distance
    // of 12 gives segment 1 and a share of 0.2.
    const int from = Length > 0.f ? int(std::ranges::upper_bound(Distances, distance) - Distances.begin()) - 1 : 0;
    const float share =
        Math::InverseLerp(Distances[size_t(from)], Distances[size_t(Math::Min(from + 1, last))], distance);
    // On a loop the repeated last point is skipped. With last = 3, index -1 becomes 2 and index 4
    // becomes 1. On an open path the end points stand in for missing neighbours.
    const auto index = [&](int i) {
        return size_t(LoopedPath && last > 0 ? (i + last) % last : Math::Clamp(i, 0, last));
    };

    // The waypoints may have changed since they were cached.
    const WaypointData& behind = Waypoints[index(from) % Waypoints.size()];
    const WaypointData& ahead = Waypoints[index(from + 1) % Waypoints.size()];
    overtakeZoneLeft = Math::Lerp(behind.OvertakeZoneLeft, ahead.OvertakeZoneLeft, share);
    overtakeZoneRight = Math::Lerp(behind.OvertakeZoneRight, ahead.OvertakeZoneRight, share);
    speedLimit = Math::Lerp(behind.SpeedLimit, ahead.SpeedLimit, share);
    return CatmullRom(Points[index(from - 1)], Points[index(from)], Points[index(from + 1)], Points[index(from + 2)],
                      share);
}

Vec3 AIPath::GetRoutePosition(float distance) const {
    // One variable can serve all three outputs, because they are written and never read back.
    float unused = 0.f;
    return GetRoutePosition(distance, unused, unused, unused);
}

AIPath::RoutePoint AIPath::GetRoutePoint(float distance) const {
    if (Waypoints.size() < 2 || Distances.empty()) return {GetTransform().Position(), Vec3::Forward, 1.f, 1.f, 10.f};
    RoutePoint point;
    point.Position = GetRoutePosition(distance, point.OvertakeZoneLeft, point.OvertakeZoneRight, point.SpeedLimit);
    // The direction comes from a second sample slightly further on, not from the curve's
    // derivative.
    point.Direction = (GetRoutePosition(distance + DirectionSampleDistance) - point.Position).Normalized();
    return point;
}

void AIPath::DrawGizmos() {
    if (!ShowGizmo || Scenarions::IsAnyPlaying()) return;
    if (!_carPath) _carPath = GetComponentInParent<IRouteLine>();
    // Runs before the check for a line, so the cache is refreshed even when there is nothing to
    // draw into.
    if (Waypoints.size() >= 2) CachePositionsAndDistances();
    if (!_carPath) return;
    if (Waypoints.size() < 2) return _carPath->ShowRoute({});

    std::vector<RouteLinePoint> line{{GetTransform().InverseTransformPoint(_carPath->CarPosition())}};
    // A route of 20000 m is drawn in steps of 5 m instead of 2 m. The second term also keeps the
    // step above zero if the setting is 0.
    const float step = Math::Max(EditorVisualisationSubsteps, Length / MaxLinePoints);
    for (float distance = 0.f; distance < Length; distance += step) {
        const RoutePoint point = GetRoutePoint(distance + step);
        // Red is slow and green is fast: a limit of 75 out of 150 gives half of each.
        const float fast = Math::InverseLerp(0.f, MaxSpeedLimit, point.SpeedLimit);
        line.push_back(
            {.Position = GetTransform().InverseTransformPoint(point.Position), .Color = {1.f - fast, fast, 0.f}});
    }
    _carPath->ShowRoute(line);
}

} // namespace Zelvan
