/*
 * Drives a four-wheeled rig through settling, braking, accelerating, cornering and landing, and
 * compares the motion with what simple mechanics predicts from mass, gravity and the friction
 * curves. Most tests start from SettledRig(), which lets the springs come to rest first, so that
 * their motion does not blur the measurement. Inputs given through Drive, Brake and Steer stay in
 * force until they are set again, so a test changes them between runs of the clock.
 */
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/WheelRig.h"

namespace {

constexpr float G = -Physics::Gravity.y;

class Wheels : public EngineTest {
protected:
    // One frame lasts exactly one physics step, so a loop around RunFrames() looks at the rig
    // after every step.
    Wheels() { Clock.FrameSeconds = Time::Step; }

    WheelRig SettledRig() {
        AddFloor();
        const WheelRig rig;
        RunSeconds(1.5f);
        return rig;
    }
};

TEST_F(Wheels, SettleAtTheHeightThatTheSpringsPredictAndStayThere) {
    const WheelRig rig = SettledRig();
    const WheelCollider& wheel = *rig.Wheels[0];
    // Each wheel carries a quarter of the weight, and a spring gives way by load divided by
    // stiffness.
    const float sag = WheelRig::Mass * G / 4.f / wheel.Suspension.Spring;
    // This torque is too small to move the rig visibly but keeps it awake; a sleeping body would
    // hold still without proving anything about the springs.
    rig.Drive(1e-7f);
    for (int step = 0; step < 200; ++step) {
        RunFrames();
        ASSERT_THAT(rig.Body->Position(), IsNear(Vec3(0.f, WheelRig::Height - sag, 0.f)));
        ASSERT_LT(rig.Body->Velocity().Length(), 1e-3f);
        ASSERT_NEAR(wheel.GroundHit()->ForwardSlip, 0.f, 1e-3f);
    }
    EXPECT_NEAR(wheel.HubPosition().y, wheel.Radius, 1e-3f);
    EXPECT_FALSE(rig.Body->IsSleeping());

    rig.Drive(0.f);
    EXPECT_TRUE(RunUntil([&] { return rig.Body->IsSleeping(); }, 3.f));
}

TEST_F(Wheels, HoldOnASlopeWhenBrakedAndRollWhenNot) {
    const Quat slope = Quat::Euler(15.f, 0.f, 0.f);
    AddFloor(slope);
    // The yaw is multiplied in on the right, so it turns the second rig within the slope's plane;
    // it stands across the fall line and needs sideways grip to stay.
    const WheelRig lengthwise({}, slope), crosswise({10.f, 0.f, 0.f}, slope * Quat::Euler(0.f, 90.f, 0.f));
    for (const WheelRig& rig : {lengthwise, crosswise}) {
        rig.Brake(3000.f);
        rig.Drive(1e-7f); // Sleeping would hide any creep.
    }
    RunSeconds(2.f);
    const Vec3 before[] = {lengthwise.Body->Position(), crosswise.Body->Position()};
    RunSeconds(10.f);
    EXPECT_THAT(lengthwise.Body->Position(), IsNear(before[0], 0.01f));
    EXPECT_THAT(crosswise.Body->Position(), IsNear(before[1], 0.01f));

    // With no torque at all the rig may fall asleep under its brakes, and releasing them must
    // still set it rolling.
    lengthwise.Drive(0.f);
    RunSeconds(3.f);
    lengthwise.Brake(0.f);
    RunSeconds(2.f);
    // Free rolling gains G * sin(15°) each second, so with a G of 9.81 about 5.1 m/s after two
    // seconds.
    EXPECT_NEAR(lengthwise.Body->Velocity().Length(), 2.f * G * std::sin(15.f * Math::DegToRad), 0.3f);
}

TEST_F(Wheels, LockUnderTooMuchBrakeAndStopAsTheCurveSays) {
    const WheelRig rig = SettledRig();
    const float speed = 30.f;
    rig.Launch(speed);
    rig.Brake(10000.f);
    RunSeconds(0.5f);
    EXPECT_EQ(rig.Wheels[0]->Rpm(), 0.f);
    EXPECT_NEAR(rig.Wheels[0]->GroundHit()->ForwardSlip, -1.f, 0.01f);

    ASSERT_TRUE(RunUntil([&] { return rig.Body->Velocity().z < 0.01f; }));
    // A locked wheel slides on the flat end of the curve, so the stopping distance is v² / (2 * G
    // * grip). With a grip of 0.75, 30 m/s would take about 61 m.
    const float expected = speed * speed / (2.f * G * rig.Wheels[0]->ForwardFriction.AsymptoteValue);
    EXPECT_NEAR(rig.Body->Position().z, expected, 0.05f * expected);
}

TEST_F(Wheels, GripUnderModestTorqueAndSpinUnderTooMuch) {
    const WheelRig rig = SettledRig();
    const WheelCollider& wheel = *rig.Wheels[3];
    rig.Drive(400.f);
    RunSeconds(2.f);
    // Speed is time times force over mass: two seconds, four wheels, and torque divided by radius
    // for each.
    EXPECT_NEAR(rig.Body->Velocity().z, 2.f * 4.f * 400.f / wheel.Radius / WheelRig::Mass, 0.3f);
    EXPECT_THAT(wheel.GroundHit()->ForwardSlip, testing::AllOf(testing::Gt(0.f), testing::Lt(0.1f)));
    EXPECT_GT(wheel.Rpm(), 0.f);

    rig.Drive(3000.f);
    RunSeconds(0.5f);
    EXPECT_GT(wheel.GroundHit()->ForwardSlip, wheel.ForwardFriction.AsymptoteSlip);
}

TEST_F(Wheels, CornerWithTheForceThatTheCurveGives) {
    const WheelRig rig = SettledRig();
    rig.Launch(15.f);
    rig.Steer(4.f);
    rig.Drive(45.f);
    RunSeconds(4.f);

    float force = 0.f;
    for (const WheelCollider* wheel : rig.Wheels)
        force += wheel->GroundHit()->Force * wheel->SidewaysFriction.Evaluate(wheel->GroundHit()->SidewaysSlip);
    // Mass times speed times turning rate is the force that a steady bend needs; the tyres' load
    // times curve value must add up to it.
    const float centripetal = WheelRig::Mass * rig.Body->Velocity().Length() * rig.Body->AngularVelocity().y;
    EXPECT_GT(centripetal, 0.4f * WheelRig::Mass * G);
    EXPECT_NEAR(force, centripetal, 0.05f * centripetal);
}

TEST_F(Wheels, TrackStraightAt250) {
    const WheelRig rig = SettledRig();
    // 250 km/h is 69.4 m/s, or 694 m in ten seconds, of which 680 must be covered.
    rig.Launch(250.f / 3.6f);
    rig.Drive(50.f);
    RunSeconds(10.f);
    EXPECT_GT(rig.Body->Position().z, 680.f);
    EXPECT_NEAR(rig.Body->Position().x, 0.f, 0.2f);
}

TEST_F(Wheels, LandAThreeMetreDropWithoutGainingEnergy) {
    AddFloor();
    const WheelRig rig({0.f, 3.f, 0.f});
    rig.Drive(10.f);
    // A fall of 3 m takes about 0.8 s, so after 0.5 s the wheels are still in the air and the
    // torque spins them freely.
    RunSeconds(0.5f);
    EXPECT_GT(rig.Wheels[0]->Rpm(), 10.f);
    rig.Drive(0.f);

    ASSERT_TRUE(RunUntil([&] { return rig.Wheels[0]->IsGrounded(); }));
    for (int step = 0; step < 150; ++step) {
        RunFrames();
        // Each step after touchdown is checked, so neither a bounce nor a sinking chassis can slip
        // by between samples.
        ASSERT_THAT(rig.Body->Position().y, testing::AllOf(testing::Gt(0.25f), testing::Lt(0.7f)));
    }
    EXPECT_LT(rig.Body->Velocity().Length(), 0.05f);
}

TEST_F(Wheels, GiveTheSameRunTwice) {
    const auto crash = [this] {
        const WheelRig rig = SettledRig();
        // The crates form two leaning columns of three: i % 3 gives the height and i / 3 the row,
        // at z = 10 and 11.
        for (int i = 0; i < 6; ++i)
            AddCrate({0.3f * float(i), 0.5f + float(i % 3), 10.f + float(i / 3)}, Vec3::One, 90.f);
        rig.Launch(25.f);
        rig.Steer(2.f);
        RunSeconds(3.f);
        return rig.Body->Position();
    };
    const Vec3 first = crash();
    Restart();
    // The positions must be equal to the last bit; a tolerance would let small differences in the
    // order of contacts pass.
    EXPECT_EQ(crash(), first);
}

} // namespace
