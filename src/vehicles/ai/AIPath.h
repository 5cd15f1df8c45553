#pragma once

#include "engine/scene/Transform.h"
#include "vehicles/ai/AIConfig.h"

namespace Zelvan {

class IRouteLine;

/// A spline through waypoints, which tells AI drivers where to go and how fast.
class AIPath : public Component {
    DECLARE_TYPE(AIPath, Component)

public:
    struct WaypointData {
        Ref<Transform> Point;
        float OvertakeZoneLeft = 0.f, OvertakeZoneRight = 0.f; ///< Metres to each side.
        float SpeedLimit = 0.f;

        Vec3 position() const { return Point ? Point->Position() : Vec3::Zero; }
        Vec3 localPosition() const { return Point ? Point->LocalPosition() : Vec3::Zero; }
    };

    struct RoutePoint {
        Vec3 Position;
        Vec3 Direction; ///< Zero past the end of an open path.
        float OvertakeZoneLeft = 0.f, OvertakeZoneRight = 0.f;
        float SpeedLimit = 0.f;
    };

    bool LoopedPath = true;
    float MaxSpeedLimit = 150.f;
    std::shared_ptr<BaseAIConfigAsset> AIConfigAsset; ///< For drivers without one of their own.
    std::vector<WaypointData> Waypoints;
    bool ShowGizmo = true;                   ///< Draws the route line, and keeps the cache fresh, outside play.
    float EditorVisualisationSubsteps = 2.f; ///< Metres between the line's points.
    bool ShowOvertakeGizmo = true;
    int HighlightedIndex = -1;
    WaypointData SelectedWaypoint;

    static inline std::vector<Ref<AIPath>> AIPaths;
    /// The first one that woke while there was no other.
    static inline Ref<AIPath> FirstPath;

    // What `CachePositionsAndDistances` found.
    int PointsCount = 0;
    std::vector<Vec3> Points;
    std::vector<float> Distances;
    float Length = 0.f;

    Transform* GetLastPoint() const { return Waypoints.empty() ? nullptr : Waypoints.back().Point.Get(); }
    int SelectedWaypointIndex() const { return -1; }
    RoutePoint GetRoutePoint(float distance) const;
    Vec3 GetRoutePosition(float distance, float& overtakeZoneLeft, float& overtakeZoneRight, float& speedLimit) const;
    Vec3 GetRoutePosition(float distance) const;
    static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i);
    void CachePositionsAndDistances();
    void DrawGizmos();

    void OnCreate() override;
    void OnFrame() override { DrawGizmos(); }

private:
    Ref<IRouteLine> _carPath;
};

} // namespace Zelvan
