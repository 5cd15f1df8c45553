/*
 * Checks the rectangle tool by dragging its corners, edges and centre between world points and
 * comparing the resulting positions, scales and size labels. AddTool builds the tool under the
 * editor's root and gives it targets, and DragPoint then presses, moves and releases in one go.
 * The default camera looks from well above, so the tool works on the ground plane unless a test
 * moves the camera or locks that plane.
 */
#include "editor/handles/rect/RectTool.h"

#include "HandleTest.h"
#include "editor/core/tools/LockAxes.h"
#include "editor/handles/models/HandleModels.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldText.h"

namespace Quorvex::Gripworks {
namespace {

using namespace Vircom;

class RectHandle : public HandleTest {
protected:
    RectHandle() { LookFrom({0, 12, -4}); }

    RectTool& AddTool(BaseHandle::Transforms targets) {
        SceneObject& object = SceneObject::Create("Rect tool", &editor->Root());
        // The object stays inactive until the labels are attached, so the tool does not become
        // active without them.
        object.SetActive(false);
        auto& tool = object.AddComponent<RectTool>();
        HandleModels::AddLabels(tool);
        object.SetActive(true);
        tool.SetTargets(std::move(targets));
        game.RunFrames(2);
        return tool;
    }

    void DragPoint(Vec3 from, Vec3 to) { game.Drag(game.PointOf(from), game.PointOf(to), 3); }
};

TEST_F(RectHandle, ItShowsThePlaneThatFacesTheCameraWithItsSizes) {
    Transform& box = AddBox({}, {2, 1, 4});
    RectTool& tool = AddTool({&box});
    EXPECT_EQ(tool.m_txtSize1->Content, "2.00");
    EXPECT_EQ(tool.m_txtSize2->Content, "4.00");
    game.MoveTo(game.PointOf({1, 0, 0}));
    const auto image = game.Screenshot("handles/rect");
    EXPECT_GT(CountPixels(*image, colors.YColor), 300);
    EXPECT_GT(CountPixels(*image, colors.SelectionColor), 100);

    // With the ground plane locked the tool has to choose another one, and its second size is then
    // the box's height. One metre is 39.37 inches, shown as 3 feet 3 inches.
    box.Object().AddComponent<LockAxes>().RectXZ = true;
    tool.SetTargets({&box});
    tool.SetMetric(false);
    EXPECT_EQ(tool.m_txtSize2->Content, "3′ 03″");
}

TEST_F(RectHandle, CornersAndEdgesResizeAboutTheOppositeOneAndTheCentreMoves) {
    // The box spans x from -1 to 1 and z from -2 to 2. Pulling a corner past the opposite one, to
    // x = -2, gives a width of -1 centred on -1.5. An edge ignores travel along itself, and
    // snapping cuts its 1.3 to 1, so the width becomes 3. The centre snaps from (0.3, 0.7) to (0,
    // 1).
    const struct {
        Vec3 From, To;
        bool Snapped;
        Vec3 Position, Scale;
    } cases[] = {
        {{1, 0, 2}, {3, 0, 4}, false, {1, 0, 1}, {4, 1, 6}},
        {{1, 0, 2}, {-2, 0, 2}, false, {-1.5f, 0, 0}, {-1, 1, 4}},
        {{1, 0, 0}, {2.5f, 0, 1}, false, {0.75f, 0, 0}, {3.5f, 1, 4}},
        {{1, 0, 0}, {2.3f, 0, 1}, true, {0.5f, 0, 0}, {3, 1, 4}},
        {{0, 0, 0}, {0.3f, 0, 0.7f}, true, {0, 0, 1}, {2, 1, 4}},
    };
    Transform& box = AddBox({}, {2, 1, 4});
    AddTool({&box});
    for (const auto& [from, to, snapped, position, scale] : cases) {
        editor->Tools().SetUnitSnapping(snapped);
        DragPoint(from, to);
        EXPECT_THAT(box.Position(), IsNear(position, 0.01f));
        EXPECT_THAT(box.LocalScale(), IsNear(scale, 0.01f));
        // Brings the box back to its starting state, which each case's numbers assume.
        editor->Undo().Undo();
    }
}

TEST_F(RectHandle, SeveralTargetsStretchTogether) {
    Transform &left = AddBox({-1.5f, 0, 0}), &right = AddBox({1.5f, 0, 0}, {1, 1, 3});
    AddTool({&left, &right});
    // Together the boxes span -2 to 2, and the pull makes that -2 to 6, a factor of 2 about x =
    // -2. The centres go from -1.5 to -1 and from 1.5 to 5.
    DragPoint({2, 0, 0}, {6, 0, 0});
    EXPECT_THAT(left.Position(), IsNear(Vec3(-1, 0, 0), 0.01f));
    EXPECT_THAT(right.Position(), IsNear(Vec3(5, 0, 0), 0.01f));
    EXPECT_THAT(right.LocalScale(), IsNear(Vec3(2, 1, 3), 0.01f));
}

TEST_F(RectHandle, AFlatObjectKeepsItsScaleOnTheFlatAxisAndAUiRectangleChangesItsSize) {
    LookFrom({0, 0, -8});
    SceneObject& sheet = SceneObject::Create("Sheet");
    MeshRenderer::AddTo(sheet, Primitives::Quad(), Material::Default());
    RectTool& tool = AddTool({&sheet.GetTransform()});
    DragPoint({0.5f, 0.5f, 0}, {1.5f, 2.5f, 0});
    EXPECT_THAT(sheet.GetTransform().LocalScale(), IsNear(Vec3(2, 3, 1), 0.01f));

    RectTransform& panel = RectTransform::Create("Panel");
    panel.SetSize({2, 2});
    tool.SetTargets({&panel});
    // The corner at (1, 1) goes to (2, 3) while (-1, -1) stays, so the size becomes 3 by 4 and the
    // scale is left at one.
    DragPoint({1, 1, 0}, {2, 3, 0});
    EXPECT_THAT(panel.Size(), IsNear(Vec2{3, 4}, 0.01f));
    EXPECT_EQ(panel.LocalScale(), Vec3::One);
}

TEST_F(RectHandle, AnotherToolOnTheSameSelectionMirrorsTheDrag) {
    Transform& box = AddBox({}, {2, 1, 4});
    const RectTool* tools[] = {&AddTool({&box}), &AddTool({&box})};
    game.PressAt(game.PointOf({1, 0, 0}));
    game.MoveTo(game.PointOf({2, 0, 0}));
    // Exactly one of the two tools takes the press, no matter which. The other must still show the
    // new width, from -1 to 2.
    EXPECT_NE(tools[0]->IsDragging(), tools[1]->IsDragging());
    for (const RectTool* tool : tools) EXPECT_EQ(tool->m_txtSize1->Content, "3.00");
}

} // namespace
} // namespace Quorvex::Gripworks
