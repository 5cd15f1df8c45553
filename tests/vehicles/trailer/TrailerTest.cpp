/*
 * Drives a coupled truck and trailer on a map by key presses and checks that the two stay
 * together, share their lamps, hold on a slope, break apart under overload and recover from a
 * fall. The fixture's constructor picks the truck through the vehicle menu and finds both
 * vehicles, so each test starts with them coupled. Gap, LitAtTheBack and LegPosition read the
 * state of the pair, while ParkOnASlope moves both as one body.
 */
#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "shell/windows/VehicleItemUI.h"
#include "support/MapTest.h"
#include "vehicles/car/CarController.h"
#include "vehicles/lights/CarLighting.h"
#include "vehicles/lights/LightObject.h"
#include "vehicles/trailer/TrailerController.h"
#include "vehicles/wheels/Wheel.h"

using namespace Zelvan;

namespace {

class TruckAndTrailer : public MapTest {
protected:
    TruckAndTrailer() {
        OpenMap("Sandbox", "Plane");
        game.Tap("TopButtons/Vehicles");
        // Gives the truck's menu entry a known name, by which the tap below can find it.
        for (const VehicleItemUI* item : Scenes::FindAll<VehicleItemUI>())
            if (item->Id == "truck") item->Object().Name = "Truck";
        game.Tap("Truck");
        game.Tap("Drive");
        game.Await("the truck", [] { return Scenes::Find<TrailerController>(); });
        // Lets the pair settle before a test reads positions. The truck is then taken from the
        // trailer's own link, so they must be coupled by now.
        game.RunSeconds(2.f);
        trailer = Scenes::Find<TrailerController>();
        truck = trailer->ConnectedToCar;
    }

    // Distance between the two coupling points, near zero while coupled.
    float Gap() const {
        return Distance(truck->TrailerConnectorPosition->Position(), trailer->TrailerConnectorPosition->Position());
    }
    /// The kinds of lit lamp that both have: the trailer has no head lamps.
    static std::set<std::string> LitAtTheBack(const Component& vehicle) {
        // Indexed by the value of CarLightType, so the order must match that enum. Being a set,
        // the result tells which kinds are lit and not how many lamps.
        static constexpr const char* Kinds[] = {"head", "brake", "left", "right", "reverse"};
        std::set<std::string> lit;
        for (const LightObject* lamp : vehicle.GetComponentsInChildren<LightObject>())
            if (lamp->LightIsOn && lamp->CarLightType != CarLightType::Main) lit.insert(Kinds[int(lamp->CarLightType)]);
        return lit;
    }
    /// Frame by frame, for a few blinks, the trailer shows what the truck shows.
    void ExpectLampsInStep(std::string_view after) {
        SCOPED_TRACE(after);
        for (int frame = 0; frame < 90; ++frame) {
            game.RunFrames();
            // A failed ASSERT leaves only this helper; the calling test goes on with its next
            // step.
            ASSERT_EQ(LitAtTheBack(*trailer), LitAtTheBack(*truck)) << "frame " << frame;
        }
    }
    Vec3 LegPosition() const { return trailer->TrailerSupportObject->GetTransform().LocalPosition(); }

    /// Sets both down, still, on a slab that climbs towards +z; `heading` 0 faces up the slope.
    void ParkOnASlope(float heading) {
        const Quat slope = Quat::Euler(-15.f, 0.f, 0.f), turn = Quat::Euler(0.f, heading, 0.f);
        const Vec3 above{0.f, 30.f, 0.f}; // Clear of the map's own ground.
        if (!slab) {
            slab = &SceneObject::Create("Slope");
            // The slab is 2 thick and its centre lies 1 below `above` along the slope's normal, so
            // its upper face passes through `above`. It is built once and reused by later calls.
            slab->GetTransform().SetPose(above + slope * Vec3::Down, slope);
            slab->AddComponent<BoxCollider>().SetSize({60.f, 2.f, 60.f});
        }
        const Transform& cab = truck->GetTransform();
        // Copied before the loop, because the truck is moved first and the trailer's offset must
        // still be taken from the truck's old position.
        const Vec3 hitch = cab.Position();
        // Undoes the cab's present rotation and then applies the wanted one. Applying the same
        // turn to both vehicles keeps their relative pose, and with it the coupling, intact.
        const Quat facing = slope * turn * cab.Rotation().Inverse();
        for (const VehicleController* vehicle : std::initializer_list<VehicleController*>{truck, trailer}) {
            Transform& pose = vehicle->GetTransform();
            pose.SetPose(above + facing * (pose.Position() - hitch) + slope * Vec3::Up * 0.1f,
                         facing * pose.Rotation());
            // Without this the speed from an earlier heading would carry over into the new pose.
            vehicle->RB->SetVelocity(Vec3::Zero);
            vehicle->RB->SetAngularVelocity(Vec3::Zero);
        }
    }

    Ref<CarController> truck;
    Ref<TrailerController> trailer;
    Ref<SceneObject> slab;
};

TEST_F(TruckAndTrailer, TheTrailerFollowsThroughBendsAt80) {
    EXPECT_THAT(LegPosition(), IsNear(trailer->ConnectedSupportPosition));
    EXPECT_EQ(truck->GetComponent<CarLighting>()->AdditionalLighting, trailer->GetComponent<CarLighting>());

    // Both are moved back by the same distance, which gives room to gather speed without pulling
    // the coupling apart.
    for (Transform* vehicle : {&truck->GetTransform(), &trailer->GetTransform()})
        vehicle->SetPosition(vehicle->Position() + Vec3::Back * 170.f);
    game.KeyDown(KeyCode::W);
    game.Await(
        "80 km/h", [&] { return truck->CurrentSpeed > 80.f / 3.6f; }, 16.f);
    // W stays down through all three bends, so speed is held while steering. Each bend must turn
    // the truck by more than 15 degrees, or the checks on gap and tilt would prove little.
    for (const KeyCode bend : {KeyCode::A, KeyCode::D, KeyCode::A}) {
        const Vec3 heading = truck->GetTransform().Forward();
        game.KeyDown(bend);
        for (int frame = 0; frame < 150; ++frame) {
            game.RunFrames();
            ASSERT_LT(Gap(), 0.05f);
            ASSERT_LT(Angle(trailer->GetTransform().Up(), Vec3::Up), 12.f);
        }
        game.KeyUp(bend);
        EXPECT_GT(Angle(truck->GetTransform().Forward(), heading), 15.f);
        EXPECT_GT(truck->CurrentSpeed, 70.f / 3.6f);
    }
    game.Screenshot("truck_in_a_bend");

    game.KeyUp(KeyCode::W);
    game.KeyDown(KeyCode::S);
    game.Await(
        "the stop", [&] { return truck->CurrentSpeed < 1.f; }, 6.f);
    // A larger angle would mean that the trailer had swung round under braking.
    EXPECT_LT(Angle(truck->GetTransform().Forward(), trailer->GetTransform().Forward()), 30.f);
}

TEST_F(TruckAndTrailer, ItParksOnItsLegAndCouplesAgain) {
    const Vec3 parked = trailer->GetTransform().Position();
    game.PressKey(KeyCode::T);
    game.RunSeconds(2.f);
    EXPECT_THAT(LegPosition(), IsNear(trailer->DisconnectedSupportPosition));
    // Uncoupled, the trailer brakes itself fully, which is why it must still be within 0.15 of its
    // place after the truck has pulled away.
    EXPECT_EQ(trailer->Wheels[0]->CurrentBrakeTorque, trailer->Wheels[0]->MaxBrakeTorque);

    game.KeyDown(KeyCode::W);
    game.Await("the truck to pull away", [&] { return Gap() > 3.f; });
    game.KeyUp(KeyCode::W);
    EXPECT_FALSE(truck->CanConnectTrailer);
    EXPECT_THAT(trailer->GetTransform().Position(), IsNear(parked, 0.15f));

    game.KeyDown(KeyCode::S);
    game.Await("the coupling to be in reach", [&] { return truck->CanConnectTrailer; });
    game.KeyUp(KeyCode::S);
    game.PressKey(KeyCode::T);
    // Reversing only brings the coupling within reach; once T is pressed, the remaining gap has to
    // close while the truck is held.
    game.HoldKey(KeyCode::Space, 3.f);
    EXPECT_LT(Gap(), 0.05f);

    game.HoldKey(KeyCode::W, 4.f);
    EXPECT_GT(trailer->CurrentSpeed, 5.f);
}

TEST_F(TruckAndTrailer, CoupledAgainTheTrailerTakesUpTheTrucksLampsAndFollowsThem) {
    game.PressKey(KeyCode::Q);
    game.PressKey(KeyCode::L);
    game.PressKey(KeyCode::T);
    game.RunFrames(2);
    EXPECT_THAT(LitAtTheBack(*trailer), testing::IsEmpty()) << "uncoupled";
    game.RunSeconds(0.3f); // Coupled again out of step with the truck's blinking.
    game.PressKey(KeyCode::T);
    ASSERT_TRUE(truck->ConnectedTrailer);
    ExpectLampsInStep("coupling again");
    game.PressKey(KeyCode::Q);
    ExpectLampsInStep("the indicator off");
    // The head lights are still on here, but LitAtTheBack leaves that kind out, so only the
    // indicator had to go dark.
    EXPECT_THAT(LitAtTheBack(*truck), testing::IsEmpty());
    game.PressKey(KeyCode::X);
    ExpectLampsInStep("the hazard lights on");
    game.PressKey(KeyCode::L);
    ExpectLampsInStep("the head lights off");
}

TEST_F(TruckAndTrailer, TheHandBrakeHoldsBothOnASlopeAndTheyRollWithout) {
    struct Parking {
        float Heading;
        bool Rolls; ///< Released, it rolls away; across the slope it stays.
    };
    for (const Parking parking : {Parking{0.f, true}, Parking{180.f, true}, Parking{90.f, false}}) {
        SCOPED_TRACE(fmt::format("facing {} degrees from uphill", parking.Heading));
        ParkOnASlope(parking.Heading);
        game.KeyDown(KeyCode::Space);
        // Time to drop onto the slab and come to rest, so that the following ten seconds measure
        // creeping alone.
        game.RunSeconds(5.f);
        const Vec3 parked[] = {truck->RB->Position(), trailer->RB->Position()};
        game.RunSeconds(10.f);
        EXPECT_THAT(truck->RB->Position(), IsNear(parked[0], 0.01f));
        EXPECT_THAT(trailer->RB->Position(), IsNear(parked[1], 0.01f));
        EXPECT_EQ(trailer->Wheels[0]->CurrentBrakeTorque, trailer->Wheels[0]->MaxBrakeTorque);

        game.KeyUp(KeyCode::Space);
        game.RunSeconds(3.f);
        // One comparison serves both cases: facing up or down the slope the truck must move more
        // than 2, and across it no more than that.
        EXPECT_EQ(Distance(truck->RB->Position(), parked[0]) > 2.f, parking.Rolls);
        EXPECT_LT(Gap(), 0.05f);
    }
}

TEST_F(TruckAndTrailer, AnOverloadedCouplingBreaks) {
    bool reported = false;
    // Subscribed after the fixture has coupled the pair, so the flag can only come from the
    // breaking.
    truck->OnConnectTrailer.Subscribe(this, [&] { reported = true; });
    // Throws the trailer backwards at 150 while the truck stands, to overload the coupling within
    // a few frames.
    trailer->RB->SetVelocity(trailer->GetTransform().Forward() * -150.f);
    game.RunFrames(5);
    EXPECT_FALSE(truck->ConnectedTrailer);
    EXPECT_TRUE(reported);
}

TEST_F(TruckAndTrailer, AResetPutsBothBackOnTheirWheels) {
    // Tips each vehicle by 90 degrees about its own lengthwise axis through a point 1.3 to its
    // side, which lays it on that side.
    for (const VehicleController* vehicle : std::initializer_list<VehicleController*>{truck, trailer})
        vehicle->GetTransform().RotateAround(vehicle->GetTransform().TransformPoint({1.3f, 0.f, 0.f}),
                                             vehicle->GetTransform().Forward(), -90.f);
    game.RunSeconds(1.f);
    // Only the truck is reset, yet the trailer must come upright too and still be coupled. An
    // upward component of 0.99 allows a lean of about 8 degrees.
    truck->ResetVehicle();
    game.RunSeconds(4.f);
    EXPECT_TRUE(truck->ConnectedTrailer);
    EXPECT_GT(truck->GetTransform().Up().y, 0.99f);
    EXPECT_GT(trailer->GetTransform().Up().y, 0.99f);
}

} // namespace
