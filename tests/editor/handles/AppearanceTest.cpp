/*
 * Tests how handles look and how that affects picking: tolerance, inverted axes, hidden planes,
 * custom models and overlapping handles. Most tests place a handle, hover over a point given in
 * handle units and read the selected axis. The orientation gizmo is judged by counting coloured
 * pixels in a screenshot, the grid by its mesh.
 */
#include "HandleTest.h"
#include "editor/handles/models/HandleModels.h"
#include "editor/handles/move/PositionHandle.h"
#include "engine/render/CommandBuffer.h"

namespace Quorvex::Gripworks {
namespace {

using enum RuntimeHandleAxis;
using HandleAppearance = HandleTest;

TEST_F(HandleAppearance, ThePickToleranceIsTenPixelsTimesTheHandleScale) {
    // From straight behind, the X axis lies level on the screen, so a vertical offset is the
    // distance from it.
    LookFrom({0, 4, -10});
    auto& handle = AddHandle<PositionHandle>({&AddBox()});
    // Half a pixel on either side of the limit: at scale 2, 19.5 pixels still hit and 20.5 miss.
    for (float scale : {1.f, 2.f}) {
        handle.Appearance->SetHandleScale(scale);
        const Vec2 onAxis = OnScreen(handle, {0.6f, 0, 0});
        EXPECT_EQ(Hover(handle, onAxis + Vec2{0, 10 * scale - 0.5f}), X);
        EXPECT_EQ(Hover(handle, onAxis + Vec2{0, 10 * scale + 0.5f}), None);
    }
}

TEST_F(HandleAppearance, TheZAxisCanBeInvertedAndThePlanesLeftOut) {
    auto& handle = AddHandle<PositionHandle>({&AddBox()});
    handle.Appearance->SetInvertZAxis(true);
    handle.Appearance->SetPositionHandleArrowOnly(true);
    // The arm now points the other way, so it is found at negative z.
    EXPECT_EQ(Hover(handle, OnScreen(handle, {0, 0, -0.8f})), Z);
    // This spot between the X and Y arms would belong to a plane, had the planes not been left
    // out.
    EXPECT_EQ(Hover(handle, OnScreen(handle, {0.2f, 0.2f, 0})), None);
}

TEST_F(HandleAppearance, TheOrientationGizmoDrawsItsAxesAndLettersAndLightsTheSelectedArm) {
    Ref<RuntimeHandlesComponent> appearance;
    RuntimeHandlesComponent::InitializeIfRequired(appearance);
    auto buffer = std::make_shared<CommandBuffer>();
    std::vector<PropertyBlock> blocks(6);
    appearance->DoSceneGizmo(buffer, blocks, *camera, {}, {}, Vec3::Up, 4.f, Color::Magenta);
    camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, buffer);
    const auto image = game.Screenshot("handles/gizmo");
    for (Color32 color : {colors.XColor, colors.SelectionColor, Color32(Color::Magenta)})
        EXPECT_GT(CountPixels(*image, color), 200);
}

TEST_F(HandleAppearance, AGridHasAnEvenNumberOfLinesEachWay) {
    const auto grid = RuntimeHandlesComponent::CreateGridMesh(Color::White, 0.5f, 5);
    EXPECT_EQ(grid->Name, "Grid 0.5");
    // Asking for 5 lines gives 4 each way: 4 lines × 2 directions × 2 ends = 16 vertices.
    EXPECT_EQ(grid->VertexCount(), 16);
    EXPECT_THAT(grid->Vertices().back(), IsNear(Vec3(1, 0, 0.5f)));
}

TEST_F(HandleAppearance, AModelLivesOnTheWindowsLayerFollowsTheHandleScaleAndGoesWithItsHandle) {
    auto& handle = AddHandle<PositionHandle>({&AddBox()}, HandleModels::Position());
    // A Ref, unlike a plain pointer, can still be asked after the handle is destroyed whether the
    // model is alive.
    const Ref<BaseHandleModel> model = handle.Model;
    EXPECT_EQ(model->GetComponentInChildren<Renderer>()->Object().Layer(),
              editor->CameraLayerSettings().RuntimeGraphicsLayer);
    handle.Appearance->SetHandleScale(2.f);
    game.RunFrames();
    EXPECT_EQ(Hover(handle, OnScreen(handle, {0.9f, 0, 0})), X);

    Destroy(&handle);
    game.RunFrames();
    EXPECT_FALSE(model);
    // Destroying the handle must not take away the model that HandleModels provides.
    EXPECT_TRUE(HandleModels::Position()->IsAlive());
}

TEST_F(HandleAppearance, OfTwoHandlesInOnePlaceTheFirstIsPicked) {
    auto &first = AddHandle<PositionHandle>({&AddBox()}), &second = AddHandle<PositionHandle>({&AddBox()});
    EXPECT_EQ(Hover(first, OnScreen(first, {0.7f, 0, 0})), X);
    // Both handles lie under the pointer, yet the second must report no axis.
    EXPECT_EQ(second.SelectedAxis(), None);
}

} // namespace
} // namespace Quorvex::Gripworks
