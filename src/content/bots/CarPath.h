#pragma once

#include "content/bots/CarPathPoint.h"
#include "vehicles/ai/IRouteLine.h"

class LineRenderer;
class NPCCar;
namespace Zelvan {
class AIPath;
}

/// The points of a bot's path in driving order, mirrored into the waypoints that its driver follows.
/// The first point stands at the car.
class CarPath : public Component, public Zelvan::IRouteLine {
    DECLARE_TYPE(CarPath, Component)

public:
    static constexpr const char* TemplatePath = "Prefabs/CarPath";
    static constexpr int MAX_SPEED = 250; ///< km/h, the top of a point's speed slider.

    Ref<Transform> _viewPointsRoot; ///< Not under `PathCore`, whose children are all replaced with each change.
    Ref<LineRenderer> Line;
    Ref<Zelvan::AIPath> PathCore;
    Ref<NPCCar> TargetCar;

    int PointCount() const { return int(_pathPoints.size()); }
    CarPathPoint& Point(int index) const { return *_pathPoints.at(size_t(index)).Point; }

    /// Appends a point.
    CarPathPoint& CreatePoint(const CarPathPoint::PointInfoPreset& info);
    /// These two select the new point. Without arguments it ends the path, but appears beside the car.
    void AddPoint();
    void AddPoint(const CarPathPoint& after, int index);
    void DeletePoint(CarPathPoint& point);
    /// Moves the point behind the one that has this index once it is taken out.
    void InsertAt(CarPathPoint& point, Transform* waypoint, int index);
    void UpdateCorePoints();
    void UpdatePointsIndexes();
    void UpdatePointsPosition();

    Vec3 CarPosition() const override;
    void ShowRoute(const std::vector<Zelvan::RouteLinePoint>& points) override;

    void OnCreate() override;
    void OnFrame() override;

private:
    struct PathPoint {
        Ref<CarPathPoint> Point;
        Ref<Transform> Waypoint;
    };

    CarPathPoint& CreatePointBeside(const CarPathPoint& neighbour);
    void FinishAdding(CarPathPoint& point);
    void TakeOut(const CarPathPoint& point);

    Ref<CarPathPoint> _firstPoint;
    std::vector<PathPoint> _pathPoints;
};
