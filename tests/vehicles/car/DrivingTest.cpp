/*
 * Puts cars on a simulated ground and checks how they accelerate, brake, change gear, boost,
 * drift, tip over and reset. The EveryCar tests run once for each of four cars, with that car's
 * own figures; the others pick a car by id for one trait. A test places a car, sets fields of
 * Driver as a player would press pedals, lets time pass with RunSeconds, RunUntil or AccelerateTo,
 * and then reads the state of Car. RunUntil tells whether its condition came true in time, so its
 * result is asserted where the later checks build on it.
 */
#include "support/CarTest.h"
#include "vehicles/damage/DamageableObject.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/wheels/Wheel.h"

using namespace testing;
using namespace Zelvan;

namespace {

struct Figures {
    const char* Id;
    float FastestSprint, SlowestSprint; ///< Seconds to 100 km/h.
    float TopSpeed;                     ///< km/h, at least.
};

class EveryCar : public CarTest, public WithParamInterface<Figures> {};
// The last argument names each case after the car's id; gtest accepts only letters, digits and
// underscores there, and no duplicates.
INSTANTIATE_TEST_SUITE_P(Cars, EveryCar,
                         Values(Figures{"hatchback", 8.f, 12.f, 150.f}, Figures{"coupe", 4.f, 6.f, 220.f},
                                Figures{"pickup", 6.f, 10.f, 150.f}, Figures{"van", 11.f, 18.f, 115.f}),
                         [](const auto& info) { return info.param.Id; });

TEST_P(EveryCar, MeetsItsFiguresAndHoldsAStraightLineAtTopSpeed) {
    Take(GetParam().Id);
    EXPECT_THAT(AccelerateTo(100.f), AllOf(Ge(GetParam().FastestSprint), Le(GetParam().SlowestSprint)));
    // The pedals stay as the sprint left them, so the car goes on gaining speed until it is near
    // its top speed.
    RunSeconds(35.f);
    EXPECT_GT(Speed(), GetParam().TopSpeed);
    // The tolerance grows with the distance, 2 mm for each metre: after 1000 m the car may be 2 m
    // off the line.
    EXPECT_LT(std::abs(Position().x), Position().z * 0.002f);
    EXPECT_EQ(DeepestDent(), 0.f);
}

TEST_P(EveryCar, StopsFrom100Within55MetresAndThenReverses) {
    Take(GetParam().Id);
    AccelerateTo(100.f);
    const float start = Position().z;
    Driver->Throttle = 0.f;
    Driver->Brake = 1.f;
    ASSERT_TRUE(RunUntil([&] { return Speed() < 2.f; }));
    EXPECT_LT(Position().z - start, 55.f);

    // The brake is still held down, and at a standstill that selects reverse.
    RunSeconds(2.f);
    EXPECT_EQ(Car->CurrentGear(), -1);
    EXPECT_EQ(Car->VehicleDirection(), -1);
}

TEST_P(EveryCar, PullsAwayUphillAfterRollingBack) {
    const Quat slope = Quat::Euler(-17.f, 0.f, 0.f);
    Ground->GetTransform().SetRotation(slope);
    PutCar(GetParam().Id);
    Car->GetTransform().SetPose(Vec3::Up * 0.1f, slope);
    RunSeconds(1.f);
    // The car must really be rolling back by now, or the final check would not show that it can
    // pull away from a roll.
    ASSERT_EQ(Car->VehicleDirection(), -1);
    Driver->Throttle = 1.f;
    RunSeconds(6.f);
    EXPECT_EQ(Car->VehicleDirection(), 1);
}

using Driving = CarTest;

TEST_F(Driving, TheThrottleStartsTheEngineAndTheGearsClimb) {
    Take("hatchback");
    Car->StopEngine();
    std::vector<int> gears;
    Car->OnChangeGearAction.Subscribe(this, [&](int gear) { gears.push_back(gear); });
    Driver->Throttle = 1.f;
    RunSeconds(0.4f);
    EXPECT_FALSE(Car->EngineIsOn);

    ASSERT_TRUE(RunUntil([&] { return Car->CurrentGear() == 3; }, 15.f));
    EXPECT_THAT(gears, ElementsAre(1, 2, 3));
    // The new gear is reported before the shift is over, so a tenth of a second later the wheels
    // still get no torque.
    RunSeconds(0.1f);
    EXPECT_EQ(Car->DriveWheels[0]->WheelCollider->MotorTorque(), 0.f) << "no drive during a shift";
}

TEST_F(Driving, ADeadEngineNeverStarts) {
    Take("hatchback");
    Car->StopEngine();
    Car->EngineDamageableObject->Kill();
    Driver->Throttle = 1.f;
    EXPECT_FALSE(RunUntil([&] { return Car->EngineIsOn; }, 5.f));
}

TEST_F(Driving, TheLimiterHoldsAFreelyRevvingEngine) {
    Take("hatchback");
    // Without the automatic no gear is engaged, so the engine revs while the car stands; the speed
    // check at the end confirms it.
    Car->Gearbox.AutomaticGearBox = false;
    Driver->Throttle = 1.f;
    ASSERT_TRUE(RunUntil([&] { return Car->InCutOff; }));
    ASSERT_TRUE(RunUntil([&] { return !Car->InCutOff; }, 0.2f));
    EXPECT_LT(Car->EngineRPM, Car->Engine.CutOffRPM);
    EXPECT_LT(Speed(), 0.1f);
}

TEST_F(Driving, TheHatchbackForgivesBrakingInABend) {
    Take("hatchback");
    AccelerateTo(80.f);
    Driver->Throttle = 0.f;
    Driver->Brake = Driver->Steering = 1.f;
    while (Speed() > 15.f) {
        RunFrames();
        ASSERT_LT(std::abs(Car->VelocityAngle), 25.f);
    }
    EXPECT_GT(Position().x, 2.f);
}

TEST_F(Driving, TheCoupeDriftsOnTheHandBrakeAndCatchesItself) {
    Take("coupe");
    AccelerateTo(80.f);
    Driver->Steering = 1.f;
    Driver->HandBrakePulled = true;
    ASSERT_TRUE(RunUntil([&] { return Car->VelocityAngle < -30.f; }, 1.5f));
    // Steering is still fully right here, yet the wheels' angle is negative: the car countersteers
    // by itself.
    EXPECT_LT(Car->CurrentSteerAngle, 0.f) << "the wheels point into the slide";

    Driver->HandBrakePulled = false;
    Driver->Steering = 0.f;
    Driver->Throttle = 0.3f;
    RunSeconds(3.f);
    EXPECT_NEAR(Car->VelocityAngle, 0.f, 3.f);
}

TEST_F(Driving, AnEngineStoppedInMidBoostNeitherBoostsNorPulls) {
    Take("coupe");
    Driver->Throttle = 1.f;
    Driver->Boosting = true;
    ASSERT_TRUE(RunUntil([&] { return Car->InBoost && Car->EngineLoad > 0.5f; }, 1.f));
    Car->CarControl = nullptr;
    Car->StopEngine();
    RunFrames(3);
    EXPECT_FALSE(Car->InBoost);
    EXPECT_EQ(Car->EngineLoad, 0.f);
}

TEST_F(Driving, BoostIsFasterAndRunsDown) {
    Take("coupe");
    AccelerateTo(120.f);
    const float plain = AccelerateTo(200.f);
    // A new coupe starts with its full boost, and both timings begin at 120 km/h, so the two
    // sprints can be compared.
    Take("coupe");
    AccelerateTo(120.f);
    Driver->Boosting = true;
    const float boosted = AccelerateTo(200.f);
    EXPECT_LT(boosted, plain * 0.8f);
    // Boost drains by one unit a second: a boosted sprint of 3 s would leave the full amount less
    // 3.
    EXPECT_NEAR(Car->BoostAmount, Car->Engine.BoostAmount - boosted, 0.1f);
}

TEST_F(Driving, BrakingHardInABendTipsTheVanAndAResetStandsItUp) {
    Take("van");
    AccelerateTo(90.f);
    // An up vector with y below 0.3 leans by more than about 72 degrees.
    const auto tipped = [&] { return Car->GetTransform().Up().y < 0.3f; };
    Driver->Steering = 1.f;
    // Steering alone must not tip the van, so that the brake is shown to be the cause.
    ASSERT_FALSE(RunUntil(tipped, 3.f));
    Driver->Throttle = 0.f;
    Driver->Brake = 1.f;
    ASSERT_TRUE(RunUntil(tipped, 4.f));

    std::string events;
    Car->BeforeResetVehicleAction.Subscribe(this, [&] { events += 'b'; });
    Car->AfterResetVehicleAction.Subscribe(this, [&] { events += 'a'; });
    Car->ResetVehicle();
    // One reset raises each event twice, both "before" calls ahead of both "after" calls, so a
    // listener must bear a repeated call.
    EXPECT_EQ(events, "bbaa");
    EXPECT_THAT(Car->GetTransform().Up(), IsNear(Vec3::Up));
    EXPECT_EQ(Speed(), 0.f);
    EXPECT_EQ(Car->CurrentGear(), 0);
}

TEST_F(Driving, TheShownSpeedFollowsTheUnitOfTheSettings) {
    Take("hatchback");
    Car->GroundSpeed = 10.f;
    EXPECT_FLOAT_EQ(Car->SpeedInHour(), 36.f);
    B::GameSettings().EnumMeasurementSystem = MeasurementSystem::Mile;
    // 10 m/s is 36 km/h or 22.36936 mph; the unit is read at each call, so the same car shows the
    // change at once.
    EXPECT_FLOAT_EQ(Car->SpeedInHour(), 22.36936f);
}

} // namespace
