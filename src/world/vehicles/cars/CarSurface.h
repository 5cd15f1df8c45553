#pragma once

#include "world/vehicles/cars/CarDesign.h"

/// The skin of a car's right half, as a grid: cross-sections ("stations") along z, each a line of points from the
/// middle of the floor, up the side and over the top to the middle of the roof.
class CarSurface {
public:
    /// The points of a cross-section. The strip between a point and the next one goes by the lower one's name.
    enum Row {
        FloorMiddle,
        WellFoot,
        WellTop,
        Sill,
        LowerSide,
        MiddleSide,
        UpperSide,
        Shoulder,
        WindowSill,
        WindowMiddle,
        WindowTop,
        Rail,
        OuterTop,
        MiddleTop,
        InnerTop,
        CentreTop,
        Ridge
    };
    /// The nose and the tail are closed by a grid of the side's rows and these columns, from the outside in.
    static constexpr int EndColumns = Ridge - Rail;
    static constexpr float ShutLine = 0.016f; ///< The gap beside a door.

    explicit CarSurface(const CarDesign& design);

    const std::vector<float>& Stations() const { return _stations; }
    Vec3 Point(float z, int row) const { return RoundOffEnds(SectionPoint(z, row)); }
    /// On the nose or the tail, for rows from `Sill` to `WindowSill`.
    Vec3 EndPoint(float z, int row, int column) const;

    Span Windscreen() const;
    Span RearWindow() const;
    /// The stretch between the two bumpers.
    Span BetweenBumpers() const;

private:
    void PlaceStations();
    Vec3 SectionPoint(float z, int row) const;
    Vec3 SidePoint(float z, int row) const;
    Vec3 TopPoint(float z, int column) const;
    Vec3 RoundOffEnds(Vec3 point) const;
    float HalfWidth(float z) const;
    float FloorHeight(float z) const;
    float ArchHeight(float z) const;
    /// 0 on bonnet and boot, 1 under the highest point of the roof.
    float CabinRise(float z) const;

    CarShape _shape;
    WheelStyle _wheels;
    float _archRadius;
    std::vector<float> _stations;
};
