/*
 * Rides a motorbike by its pedals alone and checks balance, lean, crash and recovery. The bike is
 * parked as the fixture is built, so a test starts with it settled at a standstill. The crash
 * tests share two helpers: one rides into a wall and clears it away, the other shows that the bike
 * can be ridden again.
 */
#include "engine/core/Time.h"
#include "support/WatchedDrive.h"
#include "vehicles/bike/BikeController.h"
#include "vehicles/wheels/Wheel.h"

using namespace Zelvan;

namespace {

class Motorbike : public WatchedDrive {
protected:
    Motorbike() { Park("motorbike"); }

    BikeController& Bike() const { return *car.As<BikeController>(); }
    /// Degrees; positive to the right.
    float Lean() const { return -std::asin(car->GetTransform().Right().y) * Math::RadToDeg; }
    // The gas follows the missing speed: 0.6 short gives 0.6, and 1 or more gives full gas. It
    // does not brake, so excess speed only fades by coasting.
    void HoldSpeed(float speed, float seconds) {
        for (const float end = Time::Now() + seconds; Time::Now() < end; game.RunFrames())
            pedals.Gas = Math::Clamp01(speed - car->CurrentSpeed);
    }
    void CrashIntoAWall() {
        SpeedUpTo(18.f);
        // The wall's near face is 5 m ahead along the world's z, under a third of a second at 18
        // m/s. This relies on the bike having run straight.
        const Ref<SceneObject> wall = &AddBlock(car->GetTransform().Position() + Vec3(0, 2, 6), {20, 4, 2});
        game.Await(
            "the crash", [&] { return Bike().InCrash; }, 2.f);
        game.RunSeconds(3.f);
        // Cleared away so that the bike has a free road afterwards.
        Destroy(wall);
    }
    void ExpectToRideOn() {
        game.RunSeconds(1.5f);
        EXPECT_FALSE(Bike().InCrash);
        SpeedUpTo(8.f);
        EXPECT_LT(std::abs(Lean()), 10.f);
    }
};

TEST_F(Motorbike, ItStandsUprightAndRunsStraight) {
    game.RunSeconds(3.f);
    EXPECT_NEAR(Lean(), 0.f, 1.f);
    WatchFrom({2.8f, 1.3f, 1.4f});
    game.Screenshot("bike");
    const float start = Time::Now();
    SpeedUpTo(100.f / 3.6f);
    EXPECT_LT(Time::Now() - start, 6.f);
    SpeedUpTo(50.f);
    EXPECT_NEAR(Lean(), 0.f, 2.f);
    EXPECT_NEAR(car->GetTransform().Position().x, 0.f, 2.f);

    pedals.Gas = 0.f;
    pedals.Brake = 1.f;
    // The brake stays held past the standstill, where it turns into reverse drive.
    game.Await(
        "walking backwards", [&] { return car->VehicleDirection() < 0; }, 12.f);
    game.RunSeconds(2.f);
    EXPECT_NEAR(car->CurrentSpeed, Bike().Bike.TargetReverseSpeed, 0.3f);
    EXPECT_FALSE(Bike().InCrash);
}

TEST_F(Motorbike, ItLeansIntoBendsAndStraightensUpAfterThem) {
    // The speeds rise from bend to bend because neither helper slows the bike down.
    for (const auto& [speed, steering] : {std::pair{14.f, 1.f}, {22.f, -1.f}, {35.f, 1.f}, {48.f, 1.f}}) {
        SpeedUpTo(speed);
        pedals.Steering = steering;
        HoldSpeed(speed, 2.5f);
        // Multiplying by the steering makes left and right bends both count as positive.
        EXPECT_GT(Lean() * steering, 15.f) << speed;
        // Turn rate times speed is the sideways acceleration: 0.25 rad/s at 22 m/s gives 5.5 m/s².
        EXPECT_GT(car->RB->AngularVelocity().y * steering * speed, 5.f) << "sideways acceleration at " << speed;
        pedals.Steering = 0.f;
        HoldSpeed(speed, 2.f);
        EXPECT_NEAR(Lean(), 0.f, 3.f) << speed;
    }
    EXPECT_FALSE(Bike().InCrash);
}

TEST_F(Motorbike, ACrashBlocksTheControlsUntilItIsReset) {
    int crashes = 0;
    Bike().OnCrashAction.Subscribe(this, [&] { ++crashes; });
    CrashIntoAWall();
    // The three seconds after the impact must not report the same crash again.
    EXPECT_EQ(crashes, 1);
    // The gas is still fully open from speeding up, so 0 here means that the crash holds it back.
    EXPECT_EQ(car->CurrentAcceleration, 0.f);
    game.Screenshot("bike-crash");
    car->ResetVehicle();
    ExpectToRideOn();
}

TEST_F(Motorbike, ARepairEndsTheCrashAndPutsALostWheelBack) {
    const Ref<Transform> model = Bike().FrontWheel().WheelView;
    const Vec3 place = model->LocalPosition();
    CrashIntoAWall();
    // Takes the wheel off for certain, whatever the impact did to it.
    Bike().FrontWheel().Kill();
    game.RunSeconds(0.5f);
    car->RestoreVehicle(true);
    ExpectToRideOn();
    // The parent is checked first, since the local position below means the same place only under
    // the same fork.
    EXPECT_EQ(Bike().FrontFork, model->Parent());
    EXPECT_LT(Distance(model->LocalPosition(), place), 0.001f);
}

} // namespace
