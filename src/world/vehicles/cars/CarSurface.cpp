/*
 * Works out the body's points from a car design. The constructor fixes the stations once, and the
 * point queries are then computed afresh from z and a row. SectionPoint picks the floor, side,
 * window or top formula. The top is built on the side's window sill, so a change to the side also
 * moves glass and roof. RoundOffEnds comes last and shifts points along z, so a station's z is the
 * input of a point and not where it ends up.
 */
#include "world/vehicles/cars/CarSurface.h"

#include <algorithm>

namespace {

/// From the sill to the window sill: the share of the half width, and of the height.
constexpr Vec2 SideProfile[] = {{0.95f, 0.f}, {0.985f, 0.13f}, {1.f, 0.38f},
                                {1.f, 0.6f},  {0.985f, 0.86f}, {0.925f, 1.f}};
/// From the rail to the ridge: the share of the half width, and the crown in metres.
constexpr Vec2 TopProfile[] = {{1.f, 0.f},      {0.88f, 0.028f}, {0.68f, 0.046f},
                               {0.46f, 0.058f}, {0.22f, 0.066f}, {0.f, 0.068f}};
// Shares of the way from the window sill up to the rail. The last 8% are left as a strip above the
// glass.
constexpr float WindowProfile[] = {0.f, 0.46f, 0.92f};

constexpr float ArchClearance = 0.065f, ArchLip = 0.012f, ArchFlare = 0.022f;
constexpr int ArchSegments = 8;
// The shortest cell doubles as a tolerance in ArchHeight and TopPoint, since an edge this close to
// a station gets no station of its own.
constexpr float LongestCell = 0.2f, ShortestCell = 0.012f;
constexpr float EndTaperLength = 0.7f;
constexpr float BedDepth = 0.3f, BedWall = 0.03f;
constexpr float RoofEdgeRise = 0.93f;

/// 0 at the ends of the span and beyond, 1 from `length` inside it on.
float Inside(Span span, float z, float length) {
    // Beyond the span one of the two distances is negative, and the clamp makes that 0. With a
    // length of 0.7, a point 0.35 inside gives 0.5.
    return Math::Clamp01(Math::Min(z - span.Rear, span.Front - z) / length);
}

float Squared(float value) { return value * value; }

} // namespace

// The arch radius is computed from the member _wheels, so _wheels must stay declared before it.
CarSurface::CarSurface(const CarDesign& design)
    : _shape(design.Shape), _wheels(design.Look.Wheels), _archRadius(_wheels.Radius + ArchClearance) {
    PlaceStations();
}

Span CarSurface::Windscreen() const { return {_shape.RoofSpan.Front + 0.03f, _shape.Cabin.Front - 0.03f}; }

// The shares run from the cabin's rear to the roof's rear. With these at -1.5 and -0.5, the window
// reaches from -1.33 to -0.64.
Span CarSurface::RearWindow() const {
    const auto at = [this](float share) { return Math::Lerp(_shape.Cabin.Rear, _shape.RoofSpan.Rear, share); };
    return {at(0.17f), at(0.86f)};
}

Span CarSurface::BetweenBumpers() const {
    return {-_shape.Wheelbase / 2.f - _archRadius, _shape.Wheelbase / 2.f + _archRadius};
}

// Puts a station on the edges where the shape or the finish changes, then fills long gaps.
void CarSurface::PlaceStations() {
    std::vector<float> edges;
    const Span shutLines{_shape.Door.Rear - ShutLine, _shape.Door.Front + ShutLine};
    const Span bedFloor{_shape.Bed.Rear + BedWall, _shape.Bed.Front - BedWall};
    // A car without a bed has an empty bed span and a bed floor of negative length. The length
    // test drops both.
    for (Span span : {_shape.Body, _shape.Cabin, _shape.RoofSpan, _shape.Door, shutLines, _shape.QuarterWindow,
                      _shape.Bed, bedFloor, Windscreen(), RearWindow()})
        if (span.Length() > 0.f) edges.insert(edges.end(), {span.Rear, span.Front});
    // Equal angles instead of equal steps crowd the stations towards the ends of the arch, where
    // it is steepest.
    for (float axle : {-_shape.Wheelbase / 2.f, _shape.Wheelbase / 2.f})
        for (int i = 0; i <= ArchSegments; ++i)
            edges.push_back(axle + _archRadius * std::cos(Math::Pi * float(i) / ArchSegments));
    std::ranges::sort(edges);

    _stations = {edges.front()};
    for (float edge : edges) {
        const float from = _stations.back();
        // Of two edges closer than this the rear one wins. The first edge is skipped here too, as
        // it is already in the list.
        if (edge - from < ShortestCell) continue;
        // A gap of 0.5 makes 3 cells, so two stations go in between and the edge itself closes the
        // third.
        const int cells = Math::CeilToInt((edge - from) / LongestCell);
        for (int i = 1; i < cells; ++i) _stations.push_back(Math::Lerp(from, edge, float(i) / float(cells)));
        _stations.push_back(edge);
    }
}

// Squaring lets the taper set in without a kink. The width is down 9% at the very ends, but just
// 2.25% at 0.35 m from them.
float CarSurface::HalfWidth(float z) const {
    return _shape.Width / 2.f * (1.f - 0.09f * Squared(1.f - Inside(_shape.Body, z, EndTaperLength)));
}

float CarSurface::FloorHeight(float z) const {
    return _shape.Floor + 0.06f * (1.f - Inside(_shape.Body, z, EndTaperLength));
}

// Height of the arch's edge above the ground, or 0 away from the wheels. Taking the absolute z
// serves both axles. Stations at the very ends of an arch count as outside, so that the side comes
// down to the sill there.
float CarSurface::ArchHeight(float z) const {
    const float fromAxle = std::abs(std::abs(z) - _shape.Wheelbase / 2.f);
    if (fromAxle > _archRadius - ShortestCell) return 0.f;
    return _wheels.Radius + std::sqrt(Squared(_archRadius) - Squared(fromAxle));
}

float CarSurface::CabinRise(float z) const {
    const Span roof = _shape.RoofSpan;
    // The fourth power keeps the roof nearly flat and bends it down close to its ends: halfway to
    // an end the rise is still about 0.996.
    if (roof.Holds(z))
        return Math::Lerp(1.f, RoofEdgeRise, Squared(Squared((z - roof.Middle()) * 2.f / roof.Length())));
    const float climb = z > roof.Middle() ? Math::InverseLerp(_shape.Cabin.Front, roof.Front, z)
                                          : Math::InverseLerp(_shape.Cabin.Rear, roof.Rear, z);
    // The factor bulges the slope a little and is 1 at the top, so it meets the roof at
    // RoofEdgeRise. Halfway up, the rise is 0.51 instead of 0.465.
    return RoofEdgeRise * climb * (1.2f - 0.2f * climb);
}

Vec3 CarSurface::SidePoint(float z, int row) const {
    const Vec2 share = SideProfile[row - Sill];
    const float height = Math::Lerp(FloorHeight(z), _shape.Belt.Evaluate(z), share.y);
    // Rows that would cross a wheel arch gather along its edge, and form a flared lip there.
    const float lip = ArchHeight(z) + ArchLip * float(row - Sill);
    if (lip > height) return {HalfWidth(z) + ArchFlare, lip, z};
    return {HalfWidth(z) * share.x, height, z};
}

// Where the cabin's rise is 0 the rail falls onto the window sill, so the window band has no
// height and the top becomes bonnet or boot.
Vec3 CarSurface::TopPoint(float z, int column) const {
    const Vec3 sill = SidePoint(z, WindowSill);
    const Vec3 rail = Lerp(sill, {_shape.Width / 2.f * _shape.RoofWidth, _shape.Roof, z}, CabinRise(z));
    const Vec2 profile = TopProfile[column];
    const Vec3 point{rail.x * profile.x, rail.y + profile.y, z};
    if (_shape.Bed.Length() <= 0.f || z > _shape.Bed.Front + ShortestCell || column < 2) return point;

    // Column 2 becomes the foot of the bed's side wall, one wall thickness in from column 1, which
    // stays on the rim.
    const float x = column == 2 ? rail.x * TopProfile[1].x - BedWall : point.x;
    // Stations on the bed's ends stay at rim height and those one wall thickness inside drop to
    // the floor, which forms the end walls.
    const bool onBedFloor = Inside(_shape.Bed, z, BedWall) > 0.5f;
    return {x, onBedFloor ? rail.y - BedDepth : rail.y + TopProfile[1].y, z};
}

Vec3 CarSurface::SectionPoint(float z, int row) const {
    const float wellX = _shape.Width / 2.f - _wheels.Width - 0.14f;
    if (row == FloorMiddle) return {0.f, FloorHeight(z), z};
    if (row == WellFoot) return {wellX, FloorHeight(z), z};
    // The well's top takes the sill's height. Over a wheel that opens the well's inner wall and
    // its ceiling; elsewhere the point coincides with WellFoot and the strip between them
    // vanishes.
    if (row == WellTop) return SidePoint(z, Sill).WithX(wellX);
    if (row < WindowSill) return SidePoint(z, row);
    if (row < Rail) return Lerp(SidePoint(z, WindowSill), TopPoint(z, 0), WindowProfile[row - WindowSill]);
    return TopPoint(z, row - Rail);
}

Vec3 CarSurface::EndPoint(float z, int row, int column) const {
    // The top row reuses the points of the bonnet's or boot's edge, so the two grids meet without
    // a gap. Point has already rounded them off, and doing it again would shift them twice.
    if (row == WindowSill) return Point(z, Rail + column);
    const Vec3 side = SidePoint(z, row);
    return RoundOffEnds(side.WithX(side.x * TopProfile[column].x));
}

Vec3 CarSurface::RoundOffEnds(Vec3 point) const {
    const float across = point.x / (_shape.Width / 2.f);
    const float up = Math::InverseLerp(FloorHeight(point.z), _shape.Belt.Evaluate(point.z), point.y);
    const float rake = 0.3f * Squared(up - 0.36f);
    // Outer points are set back by the square of their distance from the middle. The rake is 0 at
    // 36% of the height and grows above and below it, to 0.12 m at the belt on the nose. On the
    // tail the sign flips, because setting back means moving forward there.
    const float setBack = point.z > 0.f ? 0.24f * Squared(across) + rake : -0.12f * Squared(across) - rake * 0.6f;
    const Span arches = BetweenBumpers();
    const float share = point.z > 0.f ? Math::InverseLerp(arches.Front, _shape.Body.Front, point.z)
                                      : Math::InverseLerp(arches.Rear, _shape.Body.Rear, point.z);
    return point.WithZ(point.z - setBack * share);
}
