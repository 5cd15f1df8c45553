/*
 * Checks the editor's geometry helpers and the orbiting camera against answers that can be worked
 * out by hand. Results mostly come back through reference arguments, so one pair of vectors is
 * reused from call to call, sometimes with the roles swapped. Comparisons allow a small tolerance,
 * except where a miss returns an exact marker value.
 */
#include "editor/core/geometry/MathHelper.h"
#include "editor/core/tools/MouseOrbit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using namespace Quorvex::Vircom;
using namespace MathHelper;

namespace {

constexpr float Tolerance = 1e-4f;

using EditorGeometry = EngineTest;

TEST_F(EditorGeometry, LinesAndPlanesMeetWhereTheyShould) {
    Vec3 point, other;
    // The planes y = 2 and x = 3 share the line (3, 2, z); the expected point also pins z to 0.
    ASSERT_TRUE(PlanePlaneIntersection(point, other, Vec3::Up, {0, 2, 0}, Vec3::Right, {3, 0, 0}));
    EXPECT_THAT(point, IsNear(Vec3(3, 2, 0), Tolerance));
    EXPECT_FALSE(PlanePlaneIntersection(point, other, Vec3::Up, {}, Vec3::Up, {0, 1, 0}));

    ASSERT_TRUE(LineLineIntersection(point, {0, 1, 0}, Vec3::Right, {4, 5, 0}, Vec3::Up));
    EXPECT_THAT(point, IsNear(Vec3(4, 1, 0), Tolerance));
    // The second line runs upwards through x = 2, z = 3, so its point nearest the x axis is (2, 0,
    // 3).
    ASSERT_TRUE(ClosestPointsOnTwoLines(point, other, {}, Vec3::Right, {2, 7, 3}, Vec3::Up));
    EXPECT_THAT(other, IsNear(Vec3(2, 0, 3), Tolerance));

    // The point checked is the second output, the centroid: (0 + 3 + 0) / 3 = 1 in both x and y.
    PlaneFrom3Points(other, point, {}, {3, 0, 0}, {0, 3, 0});
    EXPECT_THAT(point, IsNear(Vec3(1, 1, 0), Tolerance));
    // The line counts as ending at x = 2, so the gap is (3, 4) and the distance 5; an endless line
    // would give 4.
    EXPECT_NEAR(DistanceToLine({5, 4, 0}, {}, {2, 0, 0}), 5.f, Tolerance);
    EXPECT_NEAR(SignedVectorAngle(Vec3::Forward, -Vec3::Right, Vec3::Up), -90.f, 0.01f);
}

TEST_F(EditorGeometry, RaysAndSegmentsHitOnlyWhatLiesInTheirWay) {
    float distance = 0.f;
    Vec3 point;
    const auto hitsTriangle = [&](Vec3 from) {
        return RayIntersectsTriangle({from, Vec3::Forward}, {}, {2, 0, 0}, {0, 2, 0}, distance, point);
    };
    // The first ray passes beyond the slanted edge, as 1.5 + 1.5 exceeds 2; the second starts past
    // the triangle and points away from it.
    EXPECT_FALSE(hitsTriangle({1.5f, 1.5f, -3}) || hitsTriangle({0.5f, 0.5f, 3}));
    ASSERT_TRUE(hitsTriangle({0.5f, 1, -3}));
    EXPECT_THAT(point, IsNear(Vec3(0.5f, 1, 0), Tolerance));

    EXPECT_NEAR(RaySphereIntertsect({0, 0, -5}, Vec3::Forward, {}, 2.f), 3.f, Tolerance);
    // Passing 3 units from the centre misses a radius of 2, and a miss is reported as exactly -1.
    EXPECT_EQ(RaySphereIntertsect({3, 0, -5}, Vec3::Forward, {}, 2.f), -1.f);

    const auto touches = [](Vec3 from, Vec3 to) {
        return IsLineInRectangle(from, to, {}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0});
    };
    // The first segment lies wholly inside and crosses no edge, the second has both ends outside.
    EXPECT_TRUE(touches({3, 1, 0}, {3.5f, 1, 0}) && touches({-1, 1, 0}, {5, 1, 0}));
    EXPECT_FALSE(touches({-1, 3, 0}, {5, 3, 0}));
}

TEST_F(EditorGeometry, AChildFollowsItsParentAndAnAlignedPointLandsOnItsMark) {
    Init();
    Quat rotation;
    Vec3 position;
    // A quarter turn about Y carries the offset (0, 0, 2) to (2, 0, 0), and the parent's position
    // adds the 5 in y.
    TransformWithParent(rotation, position, Quat::Euler(0, 90, 0), {0, 5, 0}, Quat::Identity, {}, Quat::Identity,
                        {0, 0, 2});
    EXPECT_THAT(position, IsNear(Vec3(2, 5, 0), Tolerance));

    SceneObject& sign = SceneObject::Create("Sign");
    PreciseAlign(sign, Vec3::Up, Vec3::Forward, {7, 8, 9}, Vec3::Right, Vec3::Up, {1, 2, 3});
    EXPECT_THAT(sign.GetTransform().TransformPoint({1, 2, 3}), IsNear(Vec3(7, 8, 9), Tolerance));
    EXPECT_THAT(sign.GetTransform().Right(), IsNear(Vec3::Up, Tolerance));
}

TEST_F(EditorGeometry, AnOrbitingCameraKeepsFacingItsTarget) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<Camera>();
    auto& orbit = camera.AddComponent<MouseOrbit>();
    orbit.Target = &SceneObject::Create("Target").GetTransform();
    orbit.CanOrbit = orbit.CanZoom = true;
    RunFrames();

    // Dividing by XSpeed gives a turn of 90 degrees whatever the speed is set to, while the
    // distance shrinks from 10 to 5.
    orbit.Orbit(90.f / orbit.XSpeed, 0.f, 0.5f);
    EXPECT_THAT(camera.GetTransform().Position(), IsNear(Vec3(5, 0, 0), Tolerance));
    EXPECT_THAT(camera.GetTransform().Forward(), IsNear(-Vec3::Right, Tolerance));
}

} // namespace
