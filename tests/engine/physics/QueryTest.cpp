/*
 * Puts ray, overlap and sweep queries to simple shapes and compares each answer with one that
 * follows from the shapes' sizes and places. The first three tests call for no simulation step
 * between a change and the query that must see it. The terrain test then runs the clock to see
 * where bodies come to rest, and the character test drives a controller through repeated moves.
 * The last test covers lookups on the navigation surface. The scenes are built through the
 * EngineTest fixture's helpers.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Primitives.h"
#include "support/EngineTest.h"
#include "support/WheelRig.h"

using namespace testing;

namespace {

using Queries = EngineTest;

// Each shape is scaled by 2, so its top lies at y = 1 and a ray from y = 5 straight down meets it
// after 4 m. The turn about y leaves that top where it is.
TEST_F(Queries, RaysMeetEveryShapeExactlyFromOutsideOnly) {
    const auto add = [](float x) -> SceneObject& {
        SceneObject& object = SceneObject::Create("Shape");
        object.GetTransform().SetPose({x, 0, 0}, Quat::Euler(0, 37, 0));
        object.GetTransform().SetLocalScale({2, 2, 2});
        return object;
    };
    add(0).AddComponent<BoxCollider>();
    add(10).AddComponent<SphereCollider>();
    add(20).AddComponent<CapsuleCollider>().SetDirection(2);
    add(30).AddComponent<MeshCollider>().SetSharedMesh(Primitives::Cube());
    MeshCollider& hull = add(40).AddComponent<MeshCollider>();
    hull.SetSharedMesh(Primitives::Cube());
    hull.SetConvex(true);

    for (const float x : {0.f, 10.f, 20.f, 30.f, 40.f}) {
        const auto hit = Physics::Raycast({{x, 5, 0}, Vec3::Down});
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->Distance, 4.f, 1e-3f) << x;
        EXPECT_THAT(hit->Normal, IsNear(Vec3::Up)) << x;
        // A ray from y = 0.5 starts inside the shape and must not report it; a reach of 3.9 ends
        // 0.1 m short of the top.
        EXPECT_FALSE(Physics::Raycast({{x, 0.5f, 0}, Vec3::Down})) << x;
        EXPECT_FALSE(Physics::Raycast({{x, 5, 0}, Vec3::Down}, 3.9f)) << x;
    }
    EXPECT_EQ(Physics::Raycast({{0.3f, 5, 0}, {0.01f, -1, 0}})->Normal.y, 1.f);
    // The ray runs through the centres of all five shapes, and each may count only once, not again
    // where the ray leaves it.
    EXPECT_THAT(Physics::RaycastAll({{-5, 0, 0}, Vec3::Right}), SizeIs(5));
}

TEST_F(Queries, SeeChangesAtOnceAndFilterByTheCollidersOwnLayer) {
    RigidBody& body = AddCrate({0, 0, 5});
    BoxCollider& part = body.Object().CreateChild("Part").AddComponent<BoxCollider>();
    part.GetTransform().SetLocalPosition({0, 0, -2});
    const Ray ahead({}, Vec3::Forward);
    EXPECT_EQ(Physics::Raycast(ahead)->Collider, &part);

    // Only the part leaves the default mask, not its body, so the ray passes the part's face at
    // 2.5 and meets the crate's at 4.5.
    part.Object().SetLayer(Layers::IgnoreRaycast);
    EXPECT_EQ(Physics::Raycast(ahead)->Distance, 4.5f);
    // The part moves along with its body to z = 498, so its near face is at 497.5 and the crate's
    // own at 499.5.
    body.GetTransform().SetPosition({0, 0, 500});
    part.SetIsTrigger(true);
    EXPECT_EQ(Physics::Raycast(ahead, Math::Infinity, Layers::All)->Distance, 497.5f);
    EXPECT_EQ(Physics::Raycast(ahead, Math::Infinity, Layers::All, Triggers::Ignore)->Distance, 499.5f);
}

TEST_F(Queries, OverlapsAndSweepsHaveNoMargin) {
    BoxCollider& floor = AddFloor();
    // The box's underside hangs 2 mm above the floor here and is 2 mm inside it on the next line.
    EXPECT_THAT(Physics::OverlapBox({700, 0.502f, 0}, Vec3::One * 0.5f), IsEmpty());
    EXPECT_THAT(Physics::OverlapBox({700, 0.498f, 0}, Vec3::One * 0.5f), ElementsAre(&floor));
    EXPECT_THAT(Physics::OverlapSphere({0, -1, 0}, 0.2f), ElementsAre(&floor));
    EXPECT_NEAR(Physics::SphereCast({{0, 3, 0}, Vec3::Down}, 0.5f)->Distance, 2.5f, 0.005f);
    // With its centre at 0.2 and a radius of 0.5 the sphere already cuts the floor, and a sweep
    // leaves out what it overlaps at its start.
    EXPECT_FALSE(Physics::SphereCast({{0, 0.2f, 0}, Vec3::Up}, 0.5f));
}

TEST_F(Queries, TerrainIsHitAndDrivenOnAtItsHeights) {
    const auto data = std::make_shared<TerrainData>();
    data->Size = {200, 40, 200};
    data->HeightmapResolution = 65;
    // The heights fall by 0.8 over the 64 cells in z, with noise on top, so the hill descends
    // towards +z.
    for (int z = 0; z < 65; ++z)
        for (int x = 0; x < 65; ++x)
            data->Heights.push_back(0.9f - float(z) / 80.f +
                                    0.02f * Math::PerlinNoise(0.3f * float(x), 0.3f * float(z)));
    SceneObject& hill = SceneObject::Create("Hill");
    hill.AddComponent<Terrain>().Data = data;
    hill.AddComponent<TerrainCollider>();

    // The rays start beyond the far edge at z = 200 and come in at a slant, so they must cross the
    // border before they meet the slope.
    for (float x = 1.f; x < 200.f; x += 17.3f) {
        const auto hit = Physics::Raycast({{x, 80, 250}, {0, -0.5f, -1}});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->Point.y, data->HeightAt(x, hit->Point.z), 0.01f);
    }
    const WheelRig rig({100, data->HeightAt(100, 10) + 0.3f, 10});
    RigidBody& crate = AddCrate({20, 60, 20});
    RigidBody& halfBuried = AddCrate({50, data->HeightAt(50, 50) - 0.3f, 50});
    RunSeconds(8.f);
    // All three bodies should rest about 0.5 m above the ground, including the crate whose centre
    // began 0.3 m below it and had to be pushed out.
    for (const RigidBody* body : {rig.Body.Get(), &crate, &halfBuried})
        EXPECT_NEAR(body->Position().y - data->HeightAt(body->Position().x, body->Position().z), 0.5f, 0.15f);
    EXPECT_GT(rig.Body->Position().z, 40.f);
}

TEST_F(Queries, ACharacterClimbsKerbsAndSlidesAlongWalls) {
    AddFloor();
    // The kerb is 0.2 m high from z = 2 on; the next block is a wall from z = 5 to 6, 0.8 m high
    // and too tall to climb.
    AddBlock({0, 0.1f, 12}, {40, 0.2f, 20});
    AddBlock({0, 0.4f, 5.5f}, {40, 0.8f, 1});
    SceneObject& walker = SceneObject::Create("Walker");
    CharacterController& controller = walker.AddComponent<CharacterController>();
    controller.SetCenter(Vec3::Up);
    // The moves add up to 4 m in x and 10 m in z, but the wall ends the z part at about 4.5 while
    // x goes on to its full 4.
    for (int move = 0; move < 200; ++move) controller.Move({0.02f, -0.05f, 0.05f});
    EXPECT_THAT(walker.GetTransform().Position(), IsNear(Vec3(4.f, 0.22f, 4.5f), 0.15f));
    EXPECT_TRUE(controller.IsGrounded());
    controller.Move(Vec3::Up);
    EXPECT_FALSE(controller.IsGrounded());
}

TEST_F(Queries, NavigationSamplesNeedASurfaceOfTheirArea) {
    EXPECT_FALSE(NavMesh::SamplePosition({}, 50.f));
    SceneObject::Create("Yard").AddComponent<NavMeshSurface>().Walkable = Primitives::Plane();
    // The plane ends at z = 5, so the nearest point to z = 9 is on its edge.
    EXPECT_THAT(*NavMesh::SamplePosition({1, 3, 9}, 50.f), IsNear(Vec3(1, 0, 5)));
    EXPECT_FALSE(NavMesh::SamplePosition({}, 50.f, 1u << NavMesh::AreaFromName("Jump")));
}

} // namespace
