/*
 * Plays the map editor through its own buttons: picks items, turns and places them, edits and
 * removes them, saves the map and opens it again. Most steps depend on where the camera looks, so
 * the fixture drags the view onto a point in the world before it places or removes anything there.
 * Results are read from the placed objects, from their materials and outlines, and from the saved
 * files. A touch variant runs the selection test on a mobile screen, where the length of a press
 * matters.
 */
#include "content/properties/CustomizableBuilding.h"
#include "content/selection/InteractableCore.h"
#include "content/selection/InteractionCamera.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "shell/config/ColorStaticData.h"
#include "shell/config/InventoryStaticData.h"
#include "shell/saving/SavedMapData.h"
#include "support/MapTest.h"
#include "vehicles/base/VehicleController.h"
#include "world/kit/Palette.h"

using testing::AllOf, testing::ElementsAre, testing::Ge, testing::MatchesRegex, testing::SizeIs;

namespace {

constexpr const char* NoRoom = "There is no room for it here";

class BuildingMaps : public MapTest {
protected:
    using MapTest::MapTest;

    /// Drags the view until the middle of the screen lies on the point.
    void Aim(Vec3 point) {
        // Each frame moves the finger by a fifth of the remaining miss, at most 20 pixels: a miss
        // of 500 gives a step of 20, one of 10 a step of 2. The loop runs at least 15 frames, and
        // gives up after 300 without an error if the point is still more than half a pixel off.
        Vec2 finger = Screen::Size() / 2.f;
        const auto miss = [&] { return game.PointOf(point) - Screen::Size() / 2.f; };
        game.PressAt(finger);
        for (int frame = 0; frame < 15 || (frame < 300 && miss().Length() > 0.5f); ++frame)
            game.MoveTo(finger += ClampLength(miss() * 0.2f, 20.f));
        game.Release();
    }

    // Returns the newest placed object. Where there was no room that is an earlier one, so use the
    // result only when the placing succeeds. At least one object must exist by then.
    Transform& Place(std::string_view item, Vec3 aim) {
        game.Tap(item);
        Aim(aim);
        game.Tap("Place");
        return *Placed().back()->Transform();
    }

    // A preview with any material other than the green one counts as red, and no preview at all
    // gives "none".
    static std::string PreviewTint() {
        for (const InventoryObject* item : Scenes::FindAll<InventoryObject>()) {
            if (!item->IsPreview) continue;
            const auto material = item->GetComponentInChildren<Renderer>()->SharedMaterial();
            return material == Resources::Load<Material>("Materials/GreenPreview") ? "green" : "red";
        }
        return "none";
    }

    /// On the ground, relative to the edit camera.
    static Vec3 Ahead(float right, float forward) {
        // Right and forward are the world's x and z, whichever way the camera looks. With the
        // camera at (5, 8, -20), Ahead(-10, 18) is (-5, 0, -2).
        return Camera::Main()->GetTransform().Position().WithY(0.f) + Vec3{right, 0.f, forward};
    }
    static Color ColorOf(const Transform& item) { return item.GetComponent<Renderer>()->SharedMaterial()->MainColor(); }
    static bool IsOutlined(const Transform& item) { return item.GetComponent<Outline>()->Enabled(); }
    static std::vector<PersistentObjectData> ObjectsInFile(const std::string& name) {
        return SavedMapData::FromJson(Files::Read(MapFile(name)))->PersistentObjects;
    }
};

class BuildingByTouch : public BuildingMaps {
protected:
    BuildingByTouch() : BuildingMaps({.Width = 2400, .Height = 1080, .Mobile = true}) {}
};

} // namespace

TEST_F(BuildingMaps, APlayerBuildsEditsAndSavesAMapAndJumpsOffItsRamp) {
    OpenMap("Map editor", "Plane");
    game.Tap("Objects");
    // Opening the inventory already selects its first item, the ramp, so a preview shows before
    // anything is chosen.
    EXPECT_EQ(PreviewTint(), "green");
    game.Screenshot("building-inventory");
    game.Tap("Place");
    const Vec3 ramp = Placed().at(0)->Transform()->Position();

    game.Tap("Turn right");
    const Transform& block = Place("Block", Ahead(-10.f, 18.f));
    EXPECT_THAT(block.Rotation(), IsNear(Quat::Euler(0.f, 90.f, 0.f)));
    const Vec3 roof = block.Position() + Vec3::Up * 2.f;
    const Ref onRoof = &Place("Pillar", roof);
    EXPECT_THAT(onRoof->Position(), IsNear(roof, 0.1f));
    // A point 1 up on the block's front. The pillar aimed at it must come down to the ground and
    // stand 0.7 out from the face.
    const Vec3 face = block.Position() + Vec3{0.f, 1.f, -2.f};
    EXPECT_THAT(Place("Pillar", face).Position(), IsNear(face + Vec3{0.f, -1.f, -0.7f}, 0.1f));

    // There is no room beside the block here, so nothing is placed, and the list of ids further
    // down has no wall.
    Place("Wall", block.Position() + Vec3{2.3f, 0.f, -1.f});
    EXPECT_EQ(PreviewTint(), "red");
    EXPECT_TRUE(game.IsShown(NoRoom));
    game.Screenshot("building-no-room");

    game.Tap("Remove mode");
    // Aims 3 above the roof, so that the view meets the pillar standing there and not the block
    // beneath it.
    Aim(roof + Vec3::Up * 3.f);
    EXPECT_EQ(ColorOf(*onRoof), Logic::StaticData::ColorStaticData::RedSelectionMaterialColor);
    game.Screenshot("building-remove");
    game.Tap("Remove");
    game.Tap("Place mode");
    game.Tap("Turn left");
    const Transform& platform = Place("Platform", Ahead(14.f, 28.f));
    Aim(ramp);
    game.Tap("Close inventory");
    EXPECT_THAT(PlacedIds(), ElementsAre("ramp", "block", "pillar", "platform"));

    EXPECT_TRUE(IsOutlined(platform));
    game.Slide("Slider", 1.f);
    EXPECT_FLOAT_EQ(platform.Find("Deck")->LocalPosition().y, 6.f);
    game.TapAt(game.PointOf(roof));
    EXPECT_TRUE(IsOutlined(block) && !IsOutlined(platform));
    EXPECT_FALSE(game.IsShown("Slider"));
    game.Tap("Green");
    EXPECT_EQ(ColorOf(block), Palette::Green);
    game.Screenshot("building-selected");

    const Vec3 unmoved = block.Position();
    // The arrow is looked for 70 pixels from the block's foot, towards the roof as seen on the
    // screen. With the foot at (1000, 400) and the roof straight above it, the drag goes from
    // (1000, 470) to (1000, 530).
    const Vec2 upArrow = game.PointOf(unmoved) + (game.PointOf(roof) - game.PointOf(unmoved)).Normalized() * 70.f;
    game.Drag(upArrow, upArrow + Vec2::Up * 60.f, 20);
    const Vec3 lifted = block.Position();
    EXPECT_GT(lifted.y, 1.f);
    EXPECT_THAT(lifted.XZ(), IsNear(unmoved.XZ()));

    SaveAs("My jump");
    GoToMenu();
    game.Tap("Sandbox");
    game.Screenshot("building-menu");
    OpenMap("Sandbox", "My jump");
    EXPECT_THAT(Placed().at(1)->Transform()->Position(), IsNear(lifted));
    EXPECT_EQ(ColorOf(*Placed().at(1)->Transform()), Palette::Green);

    const Transform& car = Scenes::Find<Zelvan::VehicleController>()->GetTransform();
    game.KeyDown(KeyCode::W);
    // Both must hold in the same frame: past the ramp and still more than 1.5 up, which driving
    // along the ground would not give.
    game.Await("the jump", [&] { return car.Position().z > ramp.z + 7.f && car.Position().y > 1.5f; });
    game.Screenshot("building-jump");
}

TEST_F(BuildingMaps, EveryItemKeepsItsPoseAndPropertiesAndAReopenedMapSavesTheSame) {
    OpenMap("Map editor", "Plane");
    float x = -150.f;
    for (const auto& tab :
         Resources::Load<Code::StaticData::InventoryStaticData>("StaticData/InventoryData")->InventoryTabsData) {
        for (const auto& item : tab.InventoryData) {
            auto* building = Spawn(item.ID, {x += 14.f, 0.f, 60.f}, Quat::Euler(0.f, 90.f, 0.f))
                                 .GetComponent<ICustomizableBuilding>();
            if (!building) continue;
            for (const Ref<ObjectPropertyBase>& property : building->CustomizableProperties()) {
                // A third often has no short decimal form, so the exact comparison at the end
                // shows whether the file keeps the float unchanged.
                if (auto* number = property.As<ObjectFloatProperty>()) number->Current = number->To / 3.f;
                if (auto* color = property.As<ObjectColorTypeProperty>()) color->Current = ColorType::Orange;
                if (auto* flag = property.As<ObjectBoolProperty>()) flag->Current = false;
                building->OnPropertyValueChanged(*property);
            }
        }
    }
    game.RunSeconds(1.f);
    SaveAs("First");
    OpenMap("Map editor", "First");
    SaveAs("Second");

    const std::vector<PersistentObjectData> first = ObjectsInFile("First"), second = ObjectsInFile("Second");
    // Stops the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_THAT(first, SizeIs(AllOf(Ge(20u), second.size())));
    // Compares rotations and not angles, since different angles, such as 0 and 360, can mean the
    // same pose.
    const auto rotationOf = [](const PersistentObjectData& saved) { return Quat::Euler(saved.Rotation.ToVec3()); };
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].Id);
        EXPECT_EQ(second[i].Id, first[i].Id);
        EXPECT_EQ(second[i].Properties, first[i].Properties);
        EXPECT_THAT(second[i].Position.ToVec3(), IsNear(first[i].Position.ToVec3(), 0.005f));
        EXPECT_THAT(rotationOf(second[i]), IsNear(rotationOf(first[i]), 0.2f));
        for (const auto* number : Placed()[i]->Transform()->GetComponentsInChildren<ObjectFloatProperty>())
            EXPECT_EQ(number->Current, number->To / 3.f);
    }
}

TEST_F(BuildingMaps, EachModeOffersItsOwnTabs) {
    const std::tuple<const char*, bool, bool, const char*> modes[] = {
        {"Map editor", true, false, "Ramp"}, {"Scenarios", false, true, "Crate"}, {"Sandbox", false, false, "Crate"}};
    for (const auto& [mode, buildings, vehicles, firstItem] : modes) {
        OpenMap(mode, "Plane");
        game.Tap("Objects");
        EXPECT_EQ(game.IsShown("Buildings tab"), buildings) << mode;
        EXPECT_EQ(game.IsShown("Vehicles tab"), vehicles) << mode;
        EXPECT_TRUE(game.IsShown("Items tab") && game.CanTap(firstItem)) << mode;
        if (vehicles) game.Tap("Vehicles tab");
        game.RunSeconds(2.f);
        Aim(Ahead(0.f, 30.f));
        game.Tap("Place");
        EXPECT_THAT(PlacedIds(), SizeIs(1)) << mode;
        if (vehicles) game.Screenshot("building-vehicles");
        game.Tap("Close inventory");
    }
}

TEST_F(BuildingMaps, AnEmptyTabSelectsNothing) {
    // Emptied in the loaded asset before the map opens, so that the inventory finds no item for
    // this tab.
    Resources::Load<Code::StaticData::InventoryStaticData>("StaticData/InventoryData")
        ->InventoryTabsData[1]
        .InventoryData.clear();
    OpenMap("Map editor", "Plane");
    game.Tap("Objects");
    game.Tap("Items tab");
    game.Tap("Place");
    EXPECT_EQ(PreviewTint(), "none");
    EXPECT_THAT(PlacedIds(), SizeIs(0));
}

TEST_F(BuildingMaps, ANewPressRestartsTheMessageAndLeavingTheMapEndsIt) {
    OpenMap("Map editor", "Plane");
    game.Tap("Objects");
    Aim(Ahead(0.f, 500.f) + Vec3::Up * 150.f);
    for (int press = 0; press < 2; ++press) {
        game.Tap("Place");
        game.RunSeconds(2.5f);
        EXPECT_TRUE(game.IsShown(NoRoom));
    }
    // The message lasts longer than 2.5 seconds but less than 3.6. Had the second press not
    // restarted it, it would have been gone at the loop's second check, 5 seconds after the first
    // press.
    game.RunSeconds(1.1f);
    EXPECT_EQ(game.FindWidget(NoRoom), nullptr);

    game.Tap("Place");
    game.Tap("Close inventory");
    GoToMenu();
    // Runs for longer than the message lasts, so a timer that outlived its map would run out here.
    game.RunSeconds(4.f);
}

TEST_F(BuildingByTouch, OnlyAShortTapOnTheSceneChangesTheSelection) {
    OpenMap("Map editor", "Plane");
    const Transform& hammer = Spawn("hammer", Ahead(-9.f, 26.f)).GetTransform();
    const Transform& crate = Spawn("crate", Ahead(3.f, 20.f)).GetTransform();
    const auto touch = [&](Vec3 point, float seconds) {
        game.PressAt(game.PointOf(point));
        game.RunSeconds(seconds);
        game.Release();
    };
    // The longest press that still selects lies between 0.15 and 0.25 seconds.
    touch(crate.Position() + Vec3::Up, 0.25f);
    EXPECT_FALSE(IsOutlined(crate));
    touch(crate.Position() + Vec3::Up, 0.15f);
    EXPECT_TRUE(IsOutlined(crate));
    EXPECT_FALSE(game.IsShown("Properties"));

    // Selects by a direct call, so that the tap on the slider is what gets tested: it must not go
    // through to the scene and drop the hammer.
    InteractionCamera::Instance()->Select(*hammer.GetComponent<InteractableCore>());
    game.TapAt(game.PointOf("Slider/Track", {0.f, 0.5f}));
    EXPECT_TRUE(IsOutlined(hammer) && !IsOutlined(crate));
    EXPECT_THAT(game.TextOf("PropertyBlock_Slider"), MatchesRegex(R"(Set delay: [0-9]\.[0-9]s)"));
    game.Screenshot("building-touch-popup");

    touch(Ahead(0.f, 14.f), 0.f);
    EXPECT_FALSE(IsOutlined(hammer) || game.IsShown("Properties"));
    game.Tap("Objects");
    game.Tap("Items tab");
    game.Screenshot("building-touch-items");
}
