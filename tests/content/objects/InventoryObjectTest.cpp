/*
 * Checks how placed items take on and lose a tint, and how they are carried. Colours are read from
 * the renderer's materials, so the tests see what is drawn and not what the item remembers.
 * Carrying is checked through the dragging point, which follows a hand transform frame by frame,
 * and through the velocity left after release.
 */
#include "content/ItemTest.h"
#include "content/objects/ObjectSelectionSkin.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "world/kit/Materials.h"
#include "world/kit/Palette.h"

using Logic::StaticData::ColorStaticData;

class PlacedObjects : public ItemTest {
protected:
    static Color ColorOf(const InventoryObject& item, size_t slot = 0) {
        return item.GetComponent<Renderer>()->SharedMaterials[slot]->MainColor();
    }
};

TEST_F(PlacedObjects, TheRemoveTintKeepsTransparencyAndGivesBackTheLatestColour) {
    InventoryObject& wall = Spawn("wall");
    const InventoryObject& other = Spawn("wall");
    // A half transparent second slot shows that the tint replaces the colour but keeps each
    // material's own alpha.
    wall.GetComponent<Renderer>()->SharedMaterials[1] = Materials::Glass(Color::Blue.WithAlpha(0.5f));
    wall.SelectRemovable();
    // Selecting twice must not store the red tint as the colour to go back to.
    wall.SelectRemovable();
    EXPECT_EQ(ColorOf(wall), ColorStaticData::RedSelectionMaterialColor);
    EXPECT_EQ(ColorOf(wall, 1), ColorStaticData::RedSelectionMaterialColor.WithAlpha(0.5f));
    // Both walls come from one template, so a tint written into a material they share would show
    // here.
    EXPECT_EQ(ColorOf(other), Palette::Red);
    wall.DeselectRemovable();
    EXPECT_EQ(ColorOf(wall), Palette::Red);

    wall.SetProperties({{ObjectPropertyType::ColorType, "Blue"}});
    // The colour has changed since the first selection, so the one to restore must be taken
    // afresh: blue, not red.
    wall.SelectRemovable();
    wall.DeselectRemovable();
    EXPECT_EQ(ColorOf(wall), Palette::Blue);
}

TEST_F(PlacedObjects, ATimedTintFadesToRedAndOnToWhite) {
    InventoryObject& crate = Spawn("crate");
    crate._selectionSkin->ChangeSkinToRedForTime(1.f);
    // At 0.6 s the green channel is close to that of the red tint; at 1.8 s it has reached the
    // full 1 of white.
    RunSeconds(0.6f);
    EXPECT_NEAR(ColorOf(crate).g, ColorStaticData::RedSelectionMaterialColor.g, 0.03f);
    RunSeconds(1.2f);
    EXPECT_NEAR(ColorOf(crate).g, 1.f, 1e-4f);
}

TEST_F(PlacedObjects, ACarriedObjectTrailsItsTargetWeightlessAndIsThrownOnRelease) {
    InventoryObject& cone = Spawn("cone");
    Transform& hand = SceneObject::Create("Hand").GetTransform();
    hand.SetPosition(Vec3::Up);
    EXPECT_EQ(cone.MovableObjectService()->DraggingPoint(), Vec3::Zero);
    cone.StartControlledMove(hand);
    hand.SetPosition({6.f, 1.f, 0.f});
    RunFrames();
    // One frame covers 0.8 m of the hand's 6 m, so the object trails behind.
    EXPECT_THAT(cone.MovableObjectService()->DraggingPoint(), IsNear(Vec3(0.8f, 1.f, 0.f)));

    cone.FinishControlledMove();
    RunFrames(2);
    // The last 0.8 m step acts as an impulse and is divided by the mass, so a heavier object
    // leaves the hand more slowly.
    EXPECT_NEAR(cone._rigidbody->Velocity().x, 0.8f / cone._rigidbody->Mass(), 0.01f);
    EXPECT_TRUE(cone._rigidbody->UseGravity());
}
