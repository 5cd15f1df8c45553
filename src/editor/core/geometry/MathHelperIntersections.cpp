/*
 * Solves intersections, projections, distances and angles for points, lines, planes, triangles and
 * rectangles. The functions that report success as a bool and hand back points clear those points
 * first, so after a false result they are zero. The segment and rectangle tests are built in
 * layers: a point is projected onto an endless line or found as the closest point of two lines,
 * then sorted by PointOnWhichSideOfLineSegment. Nothing is kept between calls.
 */
#include "editor/core/geometry/MathHelper.h"
#include "engine/render/Camera.h"

namespace Quorvex::Vircom::MathHelper {

namespace {
// Unscoped so that the values convert to the plain int that PointOnWhichSideOfLineSegment returns.
enum SegmentSide { Within, BeforeStart, BeyondEnd };
}

bool PlanePlaneIntersection(Vec3& linePoint, Vec3& lineVec, Vec3 plane1Normal, Vec3 plane1Position, Vec3 plane2Normal,
                            Vec3 plane2Position) {
    constexpr float nearlyParallel = 0.006f;
    linePoint = {};
    lineVec = Cross(plane1Normal, plane2Normal);
    // Perpendicular to the second normal, so it runs inside plane 2, straight towards the shared
    // line.
    const Vec3 towardsLine = Cross(plane2Normal, lineVec);
    const float denominator = Dot(plane1Normal, towardsLine);
    // For unit normals the denominator is the squared sine of the angle between the planes, so
    // planes within about 4.4 degrees of each other are rejected. The negated comparison rejects
    // NaN as well. lineVec keeps the cross product even then.
    if (!(std::abs(denominator) > nearlyParallel)) return false;
    linePoint = plane2Position + towardsLine * (Dot(plane1Normal, plane1Position - plane2Position) / denominator);
    return true;
}

bool LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal, Vec3 planePoint) {
    intersection = {};
    const float approach = Dot(lineVec, planeNormal);
    if (approach == 0.f) return false;
    // The quotient counts in lengths of lineVec, so lineVec must be a unit vector for it to serve
    // as a distance. From (0,5,0) along (0,-1,0) to the ground plane it is -5 / -1 = 5.
    intersection = linePoint + SetVectorLength(lineVec, Dot(planePoint - linePoint, planeNormal) / approach);
    return true;
}

bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2) {
    constexpr float tolerance = 0.0001f;
    intersection = {};
    const Vec3 between = linePoint2 - linePoint1;
    const Vec3 normal = Cross(lineVec1, lineVec2);
    // The first product vanishes when both lines lie in one plane, and a short normal means they
    // are parallel. Both values grow with the direction vectors, so the tolerance suits vectors of
    // about unit length.
    const bool crossInOnePlane = std::abs(Dot(between, normal)) < tolerance && normal.SquaredLength() > tolerance;
    if (!crossInOnePlane) return false;
    intersection = linePoint1 + lineVec1 * (Dot(Cross(between, lineVec2), normal) / normal.SquaredLength());
    return true;
}

bool ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1, Vec3 lineVec1,
                             Vec3 linePoint2, Vec3 lineVec2) {
    closestPointLine1 = closestPointLine2 = {};
    const float a = Dot(lineVec1, lineVec1), b = Dot(lineVec1, lineVec2), e = Dot(lineVec2, lineVec2);
    // Equals the squared length of the cross product of the directions, so it is zero for parallel
    // lines and for a direction without length.
    const float determinant = a * e - b * b;
    if (determinant == 0.f) return false;
    const Vec3 between = linePoint1 - linePoint2;
    const float c = Dot(lineVec1, between), f = Dot(lineVec2, between);
    closestPointLine1 = linePoint1 + lineVec1 * ((b * f - c * e) / determinant);
    closestPointLine2 = linePoint2 + lineVec2 * ((a * f - c * b) / determinant);
    return true;
}

Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
    // The dot product serves as the distance along the line, so lineVec must be a unit vector.
    return linePoint + lineVec * Dot(point - linePoint, lineVec);
}

Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    const Vec3 projected = ProjectPointOnLine(linePoint1, (linePoint2 - linePoint1).Normalized(), point);
    const int side = PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected);
    // If both ends coincide, whichever end is chosen is the same point.
    return side == Within ? projected : side == BeforeStart ? linePoint1 : linePoint2;
}

// Expects a point already on the segment's line, because the second test only compares distances
// from the start. A point exactly at the start counts as BeforeStart, one exactly at the end as
// Within.
int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    const Vec3 segment = linePoint2 - linePoint1, toPoint = point - linePoint1;
    if (Dot(toPoint, segment) <= 0.f) return BeforeStart;
    return toPoint.Length() <= segment.Length() ? Within : BeyondEnd;
}

float DistanceToLine(Vec3 position, Vec3 linePoint1, Vec3 linePoint2) {
    return Distance(position, ProjectPointOnLineSegment(linePoint1, linePoint2, position));
}

float DistanceToLine(const Camera& camera, Vec3 mousePosition, Vec3 linePoint1, Vec3 linePoint2, Vec3& projectedPoint) {
    // Dropping z leaves a distance measured in the screen plane, which needs a mousePosition whose
    // z is 0.
    projectedPoint = ProjectPointOnLineSegment(camera.WorldToScreenPoint(linePoint1),
                                               camera.WorldToScreenPoint(linePoint2), mousePosition)
                         .WithZ(0.f);
    return Distance(projectedPoint, mousePosition);
}

float DistanceToLine(const Camera& camera, Vec3 mousePosition, Vec3 linePoint1, Vec3 linePoint2) {
    Vec3 projected;
    return DistanceToLine(camera, mousePosition, linePoint1, linePoint2, projected);
}

Vec3 ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    return point + SetVectorLength(planeNormal, -SignedDistancePlanePoint(planeNormal, planePoint, point));
}

float SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal) {
    return Angle(referenceVector, otherVector) * Math::Sign(SignedDotProduct(referenceVector, otherVector, normal));
}

float AngleVectorPlane(Vec3 vector, Vec3 normal) {
    // The angle to the plane is what the angle to its normal leaves of a right angle, in radians
    // and positive on the normal's side. Both arguments must be unit vectors.
    return Math::Pi / 2.f - float(std::acos(double(Dot(vector, normal))));
}

// Rounding can push the dot product of unit vectors just past 1, where acos would return NaN.
float DotProductAngle(Vec3 vec1, Vec3 vec2) { return std::acos(Math::Clamp(Dot(vec1, vec2), -1.f, 1.f)); }

void PlaneFrom3Points(Vec3& planeNormal, Vec3& planePoint, Vec3 pointA, Vec3 pointB, Vec3 pointC) {
    planeNormal = Cross(pointB - pointA, pointC - pointA).Normalized();
    const Vec3 middleAB = (pointA + pointB) / 2.f, middleAC = (pointA + pointC) / 2.f;
    Vec3 onSecondMedian;
    // Two medians of a triangle meet at its centroid, which becomes the plane's point: (0,0,0),
    // (3,0,0) and (0,3,0) give (1,1,0).
    ClosestPointsOnTwoLines(planePoint, onSecondMedian, middleAB, pointC - middleAB, middleAC, pointB - middleAC);
}

bool RayIntersectsTriangle(const Ray& ray, Vec3 inTriA, Vec3 inTriB, Vec3 inTriC, float& outDistance, Vec3& outPoint) {
    outDistance = 0.f;
    outPoint = {};
    const Vec3 edge1 = inTriB - inTriA, edge2 = inTriC - inTriA;
    const Vec3 p = Cross(ray.Direction, edge2);
    const float determinant = Dot(edge1, p);
    // Only zero is refused, not a negative sign, so the triangle is hit from both faces.
    if (determinant == 0.f) return false;

    const Vec3 fromCorner = ray.Origin - inTriA;
    const Vec3 q = Cross(fromCorner, edge1);
    const float u = Dot(fromCorner, p) / determinant, v = Dot(ray.Direction, q) / determinant;
    const float distance = Dot(edge2, q) / determinant;
    // u and v are the weights of corners B and C, and A gets the rest, so a negative weight or a
    // sum above 1 lies outside. Triangles behind the origin, or touching it, do not count.
    if (u < 0.f || v < 0.f || u + v > 1.f || !(distance > 0.f)) return false;
    outDistance = distance;
    outPoint = inTriA * (1.f - u - v) + inTriB * u + inTriC * v;
    return true;
}

float RaySphereIntertsect(Vec3 r0, Vec3 rd, Vec3 s0, float sr) {
    const Vec3 fromCentre = r0 - s0;
    const float a = Dot(rd, rd), b = 2.f * Dot(rd, fromCentre), c = Dot(fromCentre, fromCentre) - sr * sr;
    const double discriminant = double(b) * b - 4.0 * a * c;
    // Takes the smaller root, where the ray enters. From (0,0,-5) along Z to a unit sphere at the
    // origin, b is -10, c is 24 and the result is (10 - 2) / 2 = 4. A start inside the sphere also
    // gives a negative number, so callers must test the sign.
    return discriminant < 0.0 ? -1.f : (-b - float(std::sqrt(discriminant))) / (2.f * a);
}

// The opposite corners A and C come first here, unlike the A, B, C, D order of IsLineInRectangle.
bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD) {
    const Vec3 middle = (rectA + rectC) / 2.f;
    const Vec3 width = rectB - rectA, height = rectD - rectA;
    const auto distanceFromAxis = [&](Vec3 axis) {
        return Distance(point, ProjectPointOnLine(middle, axis.Normalized(), point));
    };
    // The distance from the axis along the width tells how far the point lies along the height,
    // hence the crossed comparison.
    return distanceFromAxis(width) <= height.Length() / 2.f && distanceFromAxis(height) <= width.Length() / 2.f;
}

bool IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectB, Vec3 rectC, Vec3 rectD) {
    const auto inside = [&](Vec3 point) { return IsPointInRectangle(point, rectA, rectC, rectB, rectD); };
    const auto crosses = [&](Vec3 from, Vec3 to) { return AreLineSegmentsCrossing(linePoint1, linePoint2, from, to); };
    // The ends are tested as well because a segment wholly inside crosses no side.
    return inside(linePoint1) || inside(linePoint2) || crosses(rectA, rectB) || crosses(rectB, rectC) ||
           crosses(rectC, rectD) || crosses(rectD, rectA);
}

bool AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2) {
    Vec3 onA, onB;
    // Takes both segments to lie in one plane, as the gap between onA and onB is not measured.
    // Parallel segments never count as crossing.
    return ClosestPointsOnTwoLines(onA, onB, pointA1, (pointA2 - pointA1).Normalized(), pointB1,
                                   (pointB2 - pointB1).Normalized()) &&
           PointOnWhichSideOfLineSegment(pointA1, pointA2, onA) == Within &&
           PointOnWhichSideOfLineSegment(pointB1, pointB2, onB) == Within;
}

} // namespace Quorvex::Vircom::MathHelper
