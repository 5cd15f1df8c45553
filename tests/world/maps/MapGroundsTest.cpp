/*
 * Builds the maps one at a time and probes them with physics rays, without driving a car. The
 * checks cover the start position, gaps in the ground, the outer boundary, the variety of surfaces
 * and the length of the straight. Each build replaces the previous map, so rays must be cast
 * before the next one is made.
 */
#include "world/maps/MapGrounds.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "shell/config/LayersData.h"
#include "support/EngineTest.h"
#include <set>

#include "engine/physics/Collider.h"
#include "vehicles/ground/IGroundEntity.h"
#include "world/World.h"

using Zelvan::GroundType;

namespace {

class MapGrounds : public EngineTest {
protected:
    MapGrounds() { RegisterWorld(); }

    MapLayout Build(MapLayout (*build)(SceneObject&)) {
        // The old map has to go at once, or its colliders could still answer rays meant for the
        // new one. On the first call _root is still empty.
        DestroyImmediate(_root);
        MapLayout layout;
        Scenes::Build([&] { layout = build(*(_root = &SceneObject::Create("Map"))); });
        return layout;
    }
    static std::optional<RaycastHit> GroundAt(float x, float z) {
        // The ray starts at height 500 and sees only the ground layer, so other objects above the
        // ground cannot hide a hole.
        return Physics::Raycast({{x, 500.f, z}, Vec3::Down}, Math::Infinity, Layers::Bit(LayersData::Ground));
    }
    static std::set<GroundType> GripsAcross(Rect area) {
        std::set<GroundType> grips;
        for (float x = area.x; x < area.Max().x; x += 8.f)
            for (float z = area.y; z < area.Max().y; z += 8.f) {
                // A hole inside the area makes value() throw and fails the test, while ground
                // without an IGroundEntity is just skipped.
                const RaycastHit hit = GroundAt(x, z).value();
                if (const auto* ground = hit.Collider->GetComponent<Zelvan::IGroundEntity>())
                    grips.insert(ground->GetGroundConfig(hit.Point)->GroundType);
            }
        return grips;
    }

private:
    Ref<SceneObject> _root;
};

TEST_F(MapGrounds, EachHasAFreeLevelStartAndNoHoleToFallThrough) {
    for (auto build :
         {BuildExperimentsGround, BuildPlaneGround, BuildTJunctionGround, BuildStraightGround, BuildHillGround}) {
        const Vec3 start = Build(build).StartPosition;
        // Two diagonally opposite wheel positions must both lie within 0.1 of the start height,
        // which catches a slope along either axis.
        for (Vec3 wheel : {Vec3{-1.f, 0.f, -2.f}, Vec3{1.f, 0.f, 2.f}})
            EXPECT_THAT(GroundAt(start.x + wheel.x, start.z + wheel.z).value().Point, IsNear(start + wheel, 0.1f));
        // The sphere's underside is 2 - 1.2 = 0.8 above the start, so level ground does not count
        // as an obstacle in the 60 ahead.
        EXPECT_FALSE(Physics::SphereCast({start + Vec3::Up * 2.f, Vec3::Forward}, 1.2f, 60.f));

        // Samples a 23-unit grid; the fractional starts keep rays off whole coordinates, for
        // example x = -700.3, then -677.3.
        for (float x = -700.3f; x < 700.f; x += 23.f)
            for (float z = -600.7f; z < 600.f; z += 23.f) ASSERT_TRUE(GroundAt(x, z)) << "at " << x << ", " << z;

        // Every half degree, a level ray at height 400 must strike something, and ground must lie
        // under the point it strikes, so no gap remains between land and boundary.
        for (float heading = 0.f; heading < 360.f; heading += 0.5f) {
            const Ray outwards{start.WithY(400.f), Quat::Euler(0.f, heading, 0.f) * Vec3::Forward};
            const std::optional<RaycastHit> wall = Physics::Raycast(outwards, Math::Infinity, Layers::All);
            ASSERT_TRUE(wall && GroundAt(wall->Point.x, wall->Point.z)) << "the land is open at heading " << heading;
        }
    }
}

TEST_F(MapGrounds, TheTestGroundAndTheHillHaveEveryLooseSurface) {
    Zelvan::GroundDetection::GetDefaultGroundConfig(); // Makes the ground table, as the first wheel would.
    for (auto build : {BuildExperimentsGround, BuildHillGround}) {
        Build(build);
        EXPECT_THAT(
            GripsAcross({-120.f, 0.f, 240.f, 480.f}),
            testing::IsSupersetOf({GroundType::Ground, GroundType::Sand, GroundType::Gravel, GroundType::Dirt}));
    }
}

TEST_F(MapGrounds, TheStraightIsClearForAKilometreUpToItsWall) {
    const Vec3 start = Build(BuildStraightGround).StartPosition;
    // Raised by 0.2 so the ray runs above the road. With no layer mask given, an obstacle met
    // earlier would shorten the distance.
    EXPECT_NEAR(Physics::Raycast({start + Vec3::Up * 0.2f, Vec3::Forward}).value().Distance, 1000.f, 0.1f);
}

} // namespace
