/*
 * Aims a camera at points of a small scene and checks where the detector puts a preview, whether
 * the place is free, and which object the remove mode picks. Preview hands the detector the
 * collider whose footprint must fit, Aim moves the camera, and IsFree asks for the place and keeps
 * it in `spot` for further checks. A preview therefore has to be set up before IsFree is called.
 */
#include "content/ItemTest.h"
#include "content/placement/InventoryRemoveModeService.h"
#include "content/placement/SpawnSurfaceDetector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "world/inventory/ItemKit.h"

using namespace Code::Logic::Inventory;

class Placement : public ItemTest {
protected:
    Placement() {
        ground.SetLayer(LayersData::Ground);
        // Centred 1 m down and 2 m high, the box has its top at y = 0. It reaches 100 m to each
        // side, so an aim at x = 500 meets nothing.
        ItemKit::AddBox(ground, Vec3::Down, {200.f, 2.f, 200.f});
        detector.Initialize(camera);
    }

    InventoryObject& Preview(std::string_view id) {
        InventoryObject& preview = Spawn(id);
        preview.SetupPreview();
        detector.SetCollider(*preview.BoxCollider());
        return preview;
    }

    void Aim(Vec3 point) {
        // Looks down at 45 degrees towards +z, so upright objects are met on their -z side.
        camera.GetTransform().SetPosition(point + Vec3{0.f, 10.f, -10.f});
        camera.GetTransform().LookAt(point);
    }

    bool IsFree(Vec3 point) {
        Aim(point);
        return detector.HasAvailableSpaceAtPosition(spot, true);
    }

    SceneObject& ground = SceneObject::Create("Ground");
    SpawnSurfaceDetector detector;
    Vec3 spot;
};

TEST_F(Placement, ThePreviewStandsOnGroundAndRoofsAndBesideWalls) {
    Spawn("block", {20.f, 0.f, 0.f});
    Preview("crate");
    Screen::SetSize(2400, 1080);
    // An aim at the block's face at z = -2 is moved down to the ground and out to z = -2.7, which
    // leaves the crate 0.7 m from its middle to the face. At x = 22.3 the spot is not pushed away,
    // only reported as taken.
    const std::tuple<const char*, Vec3, Vec3, bool> cases[] = {
        {"ground", {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, true},
        {"roof", {20.f, 2.f, 0.f}, {20.f, 2.f, 0.f}, true},
        {"wall", {20.f, 1.f, -2.f}, {20.f, 0.f, -2.7f}, true},
        {"too near", {22.3f, 0.f, 0.f}, {22.3f, 0.f, 0.f}, false},
        {"nothing", {500.f, 0.f, 0.f}, {0.f, -200.f, 0.f}, false},
    };
    for (const auto& [name, aim, expected, free] : cases) {
        EXPECT_EQ(IsFree(aim), free) << name;
        EXPECT_THAT(spot, IsNear(expected, 0.01f)) << name;
    }
}

TEST_F(Placement, TheFootprintTurnsWithThePreviewAndPassesThroughTriggers) {
    Spawn("pillar", {3.f, 0.f, 0.f});
    // Along x the wall runs into the pillar at x = 3. Turned by 90 degrees it reaches along z to
    // this trigger instead, which must not count as an obstacle.
    ItemKit::AddBox(ground, {0.f, 1.f, 3.f}, Vec3::One).SetIsTrigger(true);
    InventoryObject& wall = Preview("wall");
    EXPECT_FALSE(IsFree({}));
    wall.GetTransform().Rotate({0.f, 90.f, 0.f});
    EXPECT_TRUE(IsFree({}));
    // The spot that was free a moment ago is refused once the flag is false, so the flag alone can
    // turn the answer.
    EXPECT_FALSE(detector.HasAvailableSpaceAtPosition(spot, false));
}

TEST_F(Placement, RemoveModePointsAtWholeRemovableObjectsThatAreStillThere) {
    InventoryRemoveModeService service;
    service.Initialize(camera);
    const auto pointAt = [&](Vec3 point) {
        Aim(point);
        service.Tick();
        return service.RemovableObject();
    };
    InventoryObject& platform = Spawn("platform");
    // Spawn makes everything removable, so the block has to be switched back to test that it is
    // passed over.
    Spawn("block", {20.f, 0.f, 0.f}).SetRemovableObject(false);
    EXPECT_EQ(pointAt({20.f, 2.f, 0.f}), nullptr);
    EXPECT_EQ(pointAt({0.f, 2.f, 0.f}), &platform);

    // No frame runs from here on: the removed platform has to be ignored at once, and already
    // reports no transform.
    platform.Remove();
    service.OnDeletedRemovableObject();
    EXPECT_EQ(pointAt({0.f, 2.f, 0.f}), nullptr);
    EXPECT_EQ(platform.Transform(), nullptr);
}
