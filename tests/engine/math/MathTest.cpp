/*
 * Pins down the conventions of rotations, matrices and curves with small known cases, and checks
 * that degenerate input still gives a usable value.
 */
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"
#include "support/EngineTest.h"

namespace {

TEST(Rotations, FollowTheConventionsOfALeftHandedSpace) {
    EXPECT_THAT(Quat::Euler(0, 90, 0) * Vec3::Forward, IsNear(Vec3::Right));
    EXPECT_THAT(Quat::Euler(90, 0, 0) * Vec3::Forward, IsNear(Vec3::Down));
    // The rightmost factor acts first: roll, then pitch, then yaw.
    EXPECT_THAT(Quat::Euler(10, 20, 30), IsNear(Quat::Euler(0, 20, 0) * Quat::Euler(10, 0, 0) * Quat::Euler(0, 0, 30)));
    EXPECT_FLOAT_EQ(SignedAngle(Vec3::Forward, Vec3::Left, Vec3::Up), -90.f);
    const Mat4 matrix = Mat4::TRS({1, 2, 3}, Quat::Euler(10, 20, 30), {2, 3, 4});
    EXPECT_THAT(matrix.Rotation(), IsNear(Quat::Euler(10, 20, 30)));
    EXPECT_THAT(matrix.Inverse().MultiplyPoint(matrix.MultiplyPoint(Vec3::One)), IsNear(Vec3::One));
}

TEST(Rotations, EulerAnglesReadBackInRangeAndDescribeTheSameTurn) {
    EXPECT_EQ(Quat::Euler(0, -90, 0).EulerAngles(), Vec3(0, 270, 0));
    EXPECT_EQ(Quat::Euler(-90, 0, 0).EulerAngles(), Vec3(270, 0, 0));
    // A tiny negative pitch must read back as 0 and not wrap to nearly 360.
    EXPECT_EQ(Quat::Euler(-1e-6f, 360, 0).EulerAngles(), Vec3::Zero);
    // At pitch 90 or -90 yaw and roll turn about the same axis, so the angles are not unique and
    // the turns are compared instead.
    for (float pitch : {-90.f, -89.9f, -35.f, 0.f, 60.f, 90.f, 140.f})
        for (float yaw : {-170.f, 0.f, 45.f, 180.f})
            for (float roll : {-20.f, 0.f, 200.f}) {
                const Quat turn = Quat::Euler(pitch, yaw, roll);
                EXPECT_THAT(Quat::Euler(turn.EulerAngles()), IsNear(turn, 0.02f));
            }
}

TEST(Rotations, DegenerateInputGivesUsableResults) {
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero), Quat::Identity);
    // Looking straight down leaves the world's up parallel to the view, and opposite directions
    // have no single axis between them. From 10 to 350 degrees the short way passes 0.
    EXPECT_EQ(Quat::LookRotation(Vec3::Down).EulerAngles(), Vec3(90, 0, 0));
    EXPECT_THAT(Quat::FromTo(Vec3::Up, Vec3::Down) * Vec3::Up, IsNear(Vec3::Down));
    EXPECT_THAT(Lerp(Quat::Euler(0, 10, 0), Quat::Euler(0, 350, 0), 0.5f), IsNear(Quat::Identity));
    EXPECT_EQ(Vec3(1e-6f, 0, 0).Normalized(), Vec3::Zero);
}

TEST(Curves, ClampOutsideTheirKeysAndNeverOvershootWhenSmooth) {
    EXPECT_EQ(Curve().Evaluate(1.f), 0.f);
    const Curve line = Curve::Linear({{0, 1}, {2, 5}});
    EXPECT_EQ(line.Evaluate(-1.f), 1.f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.f);
    EXPECT_EQ(line.Evaluate(9.f), 5.f);
    // The first segment rises by 9 per unit and the next by 0.25, so plain averaged slopes would
    // carry the curve above its top key.
    const Curve hill = Curve::Smooth({{0, 0}, {0.1f, 0.9f}, {0.5f, 1}, {1, 0}});
    for (float t = 0.f; t < 1.f; t += 0.01f) EXPECT_LE(hill.Evaluate(t), 1.0001f);
}

} // namespace
