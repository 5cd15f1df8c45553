/*
 * Drives vehicles and works their light switches, then checks which lamps are lit. LitOn gathers
 * the lit types of a vehicle into a set, so the checks ask which kinds are on and not how many
 * lamps. Brake and reverse lamps are reached through the pedals or set directly, indicators and
 * main lights through the CarLighting commands, and damage by killing and restoring single lamps.
 * Since lamps fade and blink, the tests run a few frames or a set time before they look.
 */
#include <set>

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "support/WatchedDrive.h"
#include "vehicles/lights/CarLighting.h"
#include "vehicles/lights/LightObject.h"
#include "vehicles/trailer/TrailerController.h"

using namespace Zelvan;
using enum CarLightType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class VehicleLights : public WatchedDrive {
protected:
    CarLighting& Lighting() const { return *car->GetComponent<CarLighting>(); }

    // A set holds each type once and in the order of the enum, which is why ElementsAre can name
    // the types in a fixed order.
    static std::set<CarLightType> LitOn(const Component& vehicle) {
        std::set<CarLightType> lit;
        for (const LightObject* lamp : vehicle.GetComponentsInChildren<LightObject>())
            if (lamp->LightIsOn) lit.insert(lamp->CarLightType);
        return lit;
    }
    LightObject& Lamp(CarLightType type) const {
        for (LightObject* lamp : car->GetComponentsInChildren<LightObject>())
            if (lamp->CarLightType == type) return *lamp;
        throw std::runtime_error("no such lamp");
    }
};

TEST_F(VehicleLights, TheyFollowTheBrakeTheGearAndTheSwitch) {
    Park("hatchback");
    EXPECT_THAT(LitOn(*car), IsEmpty());
    WatchFrom({-2.f, 1.5f, -5.f});
    game.Screenshot("lamps-off");
    SpeedUpTo(6.f);
    pedals.Gas = 0.f;
    pedals.Brake = 1.f;
    game.RunFrames(4);
    EXPECT_THAT(LitOn(*car), ElementsAre(Brake));
    Lighting().TurnsEnable(TurnsStates::Left);
    game.Screenshot("lamps-brake");
    // The same command again switches the indicator off, which leaves nothing but the reverse lamp
    // for the next check.
    Lighting().TurnsEnable(TurnsStates::Left);
    // The brake is still held, so the car stops and then backs; the pedal now drives, and the
    // brake lamp must be off.
    game.Await("reversing", [&] { return car->VehicleDirection() < 0; });
    EXPECT_THAT(LitOn(*car), ElementsAre(Reverse));
    game.Screenshot("lamps-reverse");

    Lighting().SwitchMainLights();
    EXPECT_FALSE(Lamp(Main).LightGO->IsActiveAndEnabled()) << "the beam waits for the fade";
    game.RunSeconds(0.2f);
    EXPECT_TRUE(Lamp(Main).LightGO->IsActiveAndEnabled());
    WatchFrom({-3.f, 2.f, 7.f});
    game.Screenshot("lamps-head");
}

TEST_F(VehicleLights, IndicatorsBlinkUntilTheSameCommandComesAgain) {
    Park("hatchback");
    std::vector<std::pair<CarLightType, bool>> reports;
    // Subscribes before the first command so that the list below holds them all.
    Lighting().OnSetActiveLight.Subscribe(this, [&](CarLightType type, bool on) { reports.emplace_back(type, on); });
    Lighting().TurnsEnable(TurnsStates::Left);
    EXPECT_THAT(LitOn(*car), ElementsAre(TurnLeft));
    game.RunSeconds(0.6f);
    EXPECT_THAT(LitOn(*car), IsEmpty());
    game.RunSeconds(0.5f);
    EXPECT_THAT(LitOn(*car), ElementsAre(TurnLeft));

    Lighting().TurnsEnable(TurnsStates::Right);
    EXPECT_THAT(LitOn(*car), ElementsAre(TurnRight));
    Lighting().TurnsEnable(TurnsStates::Alarm);
    EXPECT_THAT(LitOn(*car), ElementsAre(TurnLeft, TurnRight));
    Lighting().TurnsEnable(TurnsStates::Alarm);
    // 1.1 s is more than a whole blink, so a lamp still blinking would not pass for one switched
    // off unless caught in a gap; the reports below settle that.
    game.RunSeconds(1.1f);
    EXPECT_THAT(LitOn(*car), IsEmpty());
    using testing::Pair;
    // One report for each command and none for the blinks. Going from left to right reports no
    // "left off", and the alarm is reported as TurnRight, both on and off.
    EXPECT_THAT(reports, ElementsAre(Pair(TurnLeft, true), Pair(TurnRight, true), Pair(TurnRight, true),
                                     Pair(TurnRight, false)));
}

TEST_F(VehicleLights, ALensThatVanishedWhileLitComesBackDark) {
    Park("hatchback");
    LightObject& lamp = Lamp(Brake);
    // With no broken glass to show, the lens disappears when the lamp dies.
    lamp.BrokenGlassMaterial = nullptr;
    // A copy, taken while the lamp is off, to compare with after the repair.
    const auto dark = lamp.GetComponent<Renderer>()->SharedMaterials;
    lamp.Switch(true);
    lamp.Kill();
    // Switched off while the lens is gone: the repair must not bring back the lit materials it had
    // when it broke.
    lamp.Switch(false);
    lamp.RestoreObject();
    EXPECT_EQ(lamp.GetComponent<Renderer>()->SharedMaterials, dark);
}

TEST_F(VehicleLights, ALampThatBreaksStaysDarkEvenInMidFadeUntilItIsMended) {
    Park("hatchback");
    Lighting().SwitchMainLights();
    // Two frames are too few for the fade to end, so the lamp breaks in the middle of it; the 0.3
    // s below would let a fade that ran on finish.
    game.RunFrames(2);
    Lamp(Main).Kill();
    Lamp(Brake).Kill();
    game.RunSeconds(0.3f);
    Lighting().SetActiveBrake(true);
    EXPECT_FALSE(Lamp(Main).LightGO->IsActiveAndEnabled());
    EXPECT_FALSE(Lamp(Brake).LightIsOn);

    Lamp(Main).RestoreObject();
    Lamp(Brake).RestoreObject();
    Lighting().SetActiveBrake(true);
    // The main beam returns with the repair, since its switch was left on; the brake lamp is given
    // a new command.
    EXPECT_TRUE(Lamp(Main).LightGO->IsActiveAndEnabled());
    EXPECT_TRUE(Lamp(Brake).LightIsOn);
}

TEST_F(VehicleLights, ATrailerRepeatsItsTrucksLamps) {
    Park("truck");
    SpeedUpTo(4.f);
    pedals.Gas = 0.f;
    pedals.Brake = 1.f;
    Lighting().TurnsEnable(TurnsStates::Left);
    game.RunFrames(4);
    EXPECT_THAT(LitOn(*car->ConnectedTrailer), ElementsAre(Brake, TurnLeft));
    WatchFrom({-4.f, 2.5f, -20.f});
    game.Screenshot("lamps-trailer");

    // Keeps hold of the trailer, which can no longer be reached through the car once it is
    // uncoupled.
    const Ref<TrailerController> trailer = car->ConnectedTrailer;
    car->TryConnectDisconnectTrailer();
    game.RunFrames(2);
    // The lamps lit before must have gone out, and a new command to the truck must not reach the
    // trailer.
    Lighting().SetActiveReverse(true);
    EXPECT_THAT(LitOn(*trailer), IsEmpty()) << "once uncoupled";
}

} // namespace
