#pragma once

#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"

class Camera;
class SceneObject;

namespace Quorvex::Vircom::MathHelper {

// A line is a point and a direction, a segment two points. Angles are in radians unless said otherwise. Results that
// come back through arguments are zero when the function returns false.

float CountOfDigits(float number);
inline bool Approximately(Vec3 a, Vec3 b, float epsilonSq) { return (a - b).SquaredLength() <= epsilonSq; }
/// A rotation and its negated quaternion count as different.
inline bool Approximately(Quat a, Quat b, float range) { return Dot(a, b) >= 1.f - range; }
inline float LinearFunction2DBasic(float x, float Qx, float Qy) { return x * (Qy / Qx); }
inline float LinearFunction2DFull(float x, float Px, float Py, float Qx, float Qy) {
    return Py + (x - Px) * (Qy - Py) / (Qx - Px);
}
float CubeRoot(float d);
/// The real roots of ax³ + bx² + cx + d; those that do not exist are NaN.
void SolveCubic(int& nRoots, float& x1, float& x2, float& x3, float a, float b, float c, float d);

inline Vec3 AddVectorLength(Vec3 vector, float size) { return vector * ((vector.Length() + size) / vector.Length()); }
inline Vec3 SetVectorLength(Vec3 vector, float size) { return vector.Normalized() * size; }
inline Quat SubtractRotation(Quat b, Quat a) { return a.Inverse() * b; }
inline Quat AddRotation(Quat a, Quat b) { return a * b; }
inline Vec3 TransformDirectionMath(Quat rotation, Vec3 vector) { return rotation * vector; }
inline Vec3 InverseTransformDirectionMath(Quat rotation, Vec3 vector) { return rotation.Inverse() * vector; }
inline Vec3 RotateVectorFromTo(Quat from, Quat to, Vec3 vector) { return to * (from.Inverse() * vector); }
inline Vec3 GetForwardVector(Quat q) { return q * Vec3::Forward; }
inline Vec3 GetUpVector(Quat q) { return q * Vec3::Up; }
inline Vec3 GetRightVector(Quat q) { return q * Vec3::Right; }
inline Quat QuaternionFromMatrix(const Mat4& m) { return Quat::LookRotation(m.Columns[2].XYZ(), m.Columns[1].XYZ()); }
inline Vec3 PositionFromMatrix(const Mat4& m) { return m.Translation(); }
/// Degrees per unit of time, about each axis.
Vec3 RotDiffToSpeedVec(Quat rotation, float deltaTime);

/// `lineVec` is written also for planes that are too nearly parallel.
bool PlanePlaneIntersection(Vec3& linePoint, Vec3& lineVec, Vec3 plane1Normal, Vec3 plane1Position, Vec3 plane2Normal,
                            Vec3 plane2Position);
/// For a `lineVec` of unit length.
bool LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal, Vec3 planePoint);
bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2);
bool ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1, Vec3 lineVec1,
                             Vec3 linePoint2, Vec3 lineVec2);
Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point);
Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
/// 0 within the segment, 1 on or before its first point, 2 beyond its second.
int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
float DistanceToLine(Vec3 position, Vec3 linePoint1, Vec3 linePoint2);
/// In pixels, from the pointer to a segment in the world.
float DistanceToLine(const Camera& camera, Vec3 mousePosition, Vec3 linePoint1, Vec3 linePoint2, Vec3& projectedPoint);
float DistanceToLine(const Camera& camera, Vec3 mousePosition, Vec3 linePoint1, Vec3 linePoint2);
Vec3 ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point);
inline float SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    return Dot(planeNormal, point - planePoint);
}
inline Vec3 ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector) {
    return vector - planeNormal * Dot(vector, planeNormal);
}
inline float SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal) { return Dot(Cross(normal, vectorA), vectorB); }
/// In degrees.
float SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal);
float AngleVectorPlane(Vec3 vector, Vec3 normal);
float DotProductAngle(Vec3 vec1, Vec3 vec2);
/// The point is the triangle's centroid.
void PlaneFrom3Points(Vec3& planeNormal, Vec3& planePoint, Vec3 pointA, Vec3 pointB, Vec3 pointC);

/// From either side.
bool RayIntersectsTriangle(const Ray& ray, Vec3 inTriA, Vec3 inTriB, Vec3 inTriC, float& outDistance, Vec3& outPoint);
/// The nearer crossing, negative from inside the sphere; -1 for a miss.
float RaySphereIntertsect(Vec3 r0, Vec3 rd, Vec3 s0, float sr);
/// A and C are opposite corners.
bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD);
bool IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectB, Vec3 rectC, Vec3 rectD);
bool AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2);

/// On the Catmull-Rom spline from the second control point (0) to the last but one (1).
Vec2 GetPointOnSpline(float percentage, std::span<const Vec2> cPoints);
/// The fractions of the spline at which the line through the first two points crosses it.
std::vector<float> GetLineSplineIntersections(std::span<const Vec2> linePoints, std::span<const Vec2> cPoints);

/// Makes the two hidden objects that `TransformWithParent` works with.
void Init();
/// Turns the object so that its own `customForward` and `customUp` lie along the given directions.
void LookRotationExtended(SceneObject& objectInOut, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 customForward,
                          Vec3 customUp);
/// Where a child ends up when its parent moves from its start pose.
void TransformWithParent(Quat& childRotation, Vec3& childPosition, Quat parentRotation, Vec3 parentPosition,
                         Quat startParentRotation, Vec3 startParentPosition, Quat startChildRotation,
                         Vec3 startChildPosition);
void PreciseAlign(SceneObject& objectInOut, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 alignWithPosition,
                  Vec3 triangleForward, Vec3 triangleNormal, Vec3 trianglePosition);
void VectorsToTransform(SceneObject& objectInOut, Vec3 positionVector, Vec3 directionVector, Vec3 normalVector);

/// Each call adds a sample to one shared register, whose size the first call fixes; false until it is full.
bool LinearAcceleration(Vec3& vector, Vec3 position, int samples);
bool AngularAcceleration(Vec3& vector, Quat rotation, int samples);

} // namespace Quorvex::Vircom::MathHelper
