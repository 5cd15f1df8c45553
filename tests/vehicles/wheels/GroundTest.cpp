/*
 * Drives a car over marked ground and queries a terrain directly to check which ground type is
 * reported and how it changes braking. The tests mark the fixture's ground before taking a car,
 * then read the result from the car's position or its first wheel. The terrain test needs no car:
 * it builds a four-cell weight map and asks the entity for a type at chosen points.
 */
#include "engine/physics/Terrain.h"
#include "support/CarTest.h"
#include "vehicles/ground/TerrainGroundEntity.h"
#include "vehicles/wheels/Wheel.h"
#include "world/vehicles/Grounds.h"

using namespace testing;
using namespace Zelvan;

namespace {

class Grounds : public CarTest {
protected:
    // Returns the z coordinate at which speed falls below 5, not a difference, so two results
    // compare fairly only if both runs start from the same place.
    float BrakingDistance() {
        Take("hatchback");
        Launch(60.f);
        Car->SetCurrentGear(3);
        Driver->Brake = 1.f;
        RunUntil([&] { return Speed() < 5.f; });
        return Position().z;
    }
};

TEST_F(Grounds, SandGripsLessThanAsphalt) {
    MarkGround(*Ground, GroundType::Asphalt);
    const float onAsphalt = BrakingDistance();
    MarkGround(*Ground, GroundType::Sand);
    EXPECT_GT(BrakingDistance(), onAsphalt * 1.4f);
}

TEST_F(Grounds, AWheelInTheAirForgetsTheGround) {
    MarkGround(*Ground, GroundType::Sand);
    Take("hatchback");
    const Wheel& wheel = *Car->Wheels[0];
    EXPECT_EQ(wheel.CurrentGroundConfig()->GroundType, GroundType::Sand);
    EXPECT_NEAR(wheel.SuspensionPos, 0.45f, 0.1f);

    // Lifted 5 up, the wheel loses contact within the 0.1 s run, so its suspension reads exactly 0
    // and its ground falls back from sand to asphalt.
    Car->GetTransform().SetPosition(Vec3::Up * 5.f);
    RunSeconds(0.1f);
    EXPECT_FALSE(Car->VehicleIsGrounded);
    EXPECT_EQ(wheel.SuspensionPos, 0.f);
    EXPECT_EQ(wheel.CurrentGroundConfig()->GroundType, GroundType::Asphalt);
}

TEST_F(Grounds, TerrainAnswersByItsDominantLayerAlsoPastItsEdge) {
    GroundDetection::GetDefaultGroundConfig();
    SceneObject& hill = SceneObject::Create("Hill");
    hill.SetActive(false);
    const auto data = hill.AddComponent<Terrain>().Data = std::make_shared<TerrainData>();
    data->AlphamapResolution = 2;
    data->LayerCount = 3;
    // Three weights per cell, with x advancing before z. The second cell holds 0.2 and 0.8, so
    // layer 1 wins there and (60, 10) answers Gravel.
    data->LayerWeights = {1, 0, 0, /**/ 0.2f, 0.8f, 0, /**/ 0, 0, 1, /**/ 0, 1, 0};
    MarkTerrain(hill, {GroundType::Dirt, GroundType::Gravel});
    hill.SetActive(true);

    auto& entity = *hill.GetComponent<TerrainGroundEntity>();
    const auto typeAt = [&](float x, float z) { return entity.GetGroundConfig({x, 0.f, z})->GroundType; };
    EXPECT_EQ(typeAt(10.f, 10.f), GroundType::Dirt);
    EXPECT_EQ(typeAt(60.f, 10.f), GroundType::Gravel);
    // Layer 2 dominates this cell, but only layers 0 and 1 were given types, so the answer falls
    // back to asphalt.
    EXPECT_EQ(typeAt(10.f, 60.f), GroundType::Asphalt) << "a layer without an entry";
    // Points outside take the nearest edge cell: this one lands in the last cell, the next in the
    // first.
    EXPECT_EQ(typeAt(100.f, 500.f), GroundType::Gravel);
    EXPECT_EQ(typeAt(-80.f, -80.f), GroundType::Dirt);
    entity.DominateTextures.clear();
    EXPECT_EQ(typeAt(10.f, 10.f), GroundType::Asphalt);
}

TEST_F(Grounds, ASecondTableRemovesItself) {
    GroundDetection::GetDefaultGroundConfig();
    const GroundDetection* first = GroundDetection::Instance();
    // The Ref tests false once its component is destroyed, so the check waits until frames have
    // run.
    const ::Ref second = &SceneObject::Create("Second").AddComponent<GroundDetection>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(GroundDetection::Instance(), first);
}

} // namespace
