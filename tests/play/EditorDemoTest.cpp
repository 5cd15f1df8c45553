/*
 * Works the level editor as a user does, through buttons, pointer and keys, and reads the outcome
 * from the selection, the object transforms, the highlight and the labels. Most tests first drag
 * an item in from its spawn button, which also selects it, so handles, Delete and focus then act
 * on that item. World positions are projected to the screen before they are clicked, so a click
 * depends on where the camera stands. Input is followed by a few frames or a short wait where the
 * editor needs time to react. References to objects are kept across Delete, Undo and play, because
 * those steps switch objects off and on again and the tests check for the very same object.
 */
#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/root/IVire.h"
#include "editor/core/services/IOC.h"
#include "editor/core/tools/RuntimeTools.h"
#include "editor/core/undo/IRuntimeUndo.h"
#include "editor/handles/BaseHandle.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "editor/rendering/gizmos/SpriteGizmo.h"
#include "editor/scene/highlight/RuntimeHighlightComponent.h"
#include "editor/scene/navigation/RuntimeSceneComponent.h"
#include "editor/scene/touch/MobileSceneInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Toggle.h"
#include "play/RescuePlayer.h"
#include "support/EngineTest.h"

using namespace Quorvex::Gripworks;
using namespace Quorvex::Vircom;

namespace {

class EditorDemo : public RescuePlayer {
protected:
    explicit EditorDemo(const char* scene = "EditorDemo", RuntimeOptions options = {})
        : RescuePlayer(std::move(options)) {
        game.LoadScene(scene);
        game.RunFrames(2);
    }

    static IVire& Editor() { return *IOC::Resolve<IVire>(); }
    static SceneObject* Selected() { return Editor().Selection().activeSceneObject(); }
    // An empty selection gets a name too, so tables of expected names can list "nothing" like any
    // other result.
    static std::string SelectedName() { return Selected() ? Selected()->Name : "nothing"; }
    static std::vector<std::string> SelectedNames() {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& object : Editor().Selection().sceneObjects()) names.push_back(object->Name);
        return names;
    }
    bool IsOn(const char* toggle) const { return game.FindWidget(toggle)->GetComponent<Toggle>()->IsOn(); }

    // Pairs each editable object's name with its world matrix, in the order FindAll gives. Two
    // results are compared with ==, so a changed order, an object too many or the smallest drift
    // in a matrix counts as a difference.
    static std::vector<std::pair<std::string, Mat4>> ScenePoses() {
        std::vector<std::pair<std::string, Mat4>> poses;
        for (const auto* object : Scenes::FindAll<ExposeToEditor>())
            poses.emplace_back(object->Name(), object->GetTransform().LocalToWorld());
        return poses;
    }

    // Returns whatever is selected after the drop, which is the new item only because dropping
    // selects it. The result is null if nothing is selected, so callers that go on to use it rely
    // on the drop having worked.
    Ref<SceneObject> DragIn(const std::string& item, Vec3 place) {
        game.Drag(game.PointOf("Spawn " + item), game.PointOf(place));
        game.RunFrames(2);
        return Selected();
    }

    /// Takes the shown handle by its arm along `axis`, and pulls it that way.
    void PullHandle(Vec3 axis, float metres) {
        // Needs a handle on show: something must be selected and the current tool must have one.
        const Vec3 centre = Scenes::Find<BaseHandle>()->GetTransform().Position();
        // The handle's size in the world varies with the camera, so the grip is placed at 0.8 of
        // the current scale. With a scale of 2 it lies 1.6 units from the centre along the axis.
        const Vec3 grip = centre + axis * 0.8f * RuntimeHandlesComponent::GetScreenScale(centre, *Camera::Main());
        // The pointer reaches the arm before the press, so the handle can be hovered before it is
        // dragged.
        game.MoveTo(game.PointOf(grip));
        game.Drag(game.PointOf(grip), game.PointOf(grip + axis * metres));
        game.RunFrames(2);
    }
};

// Runs the same helpers against the touch scene in mobile mode, where the simulated pointer acts
// as a finger.
class EditorDemoTouch : public EditorDemo {
protected:
    EditorDemoTouch() : EditorDemo("EditorDemoTouch", {.Mobile = true}) {}
};

TEST_F(EditorDemo, AnEditedLevelIsWonLostAndFoundAsItWas) {
    EXPECT_FALSE(game.CanTap("Undo") || game.CanTap("Delete") || game.IsShown("Stop"));
    const Ref<SceneObject> platform = DragIn("Platform", {7.f, 0.f, 6.f});
    ASSERT_TRUE(platform);
    // A reference to the live transform, so the later expectations see each move and scale without
    // asking again.
    const Transform& pose = platform->GetTransform();
    EXPECT_THAT(pose.Position(), IsNear(Vec3(7, 0, 6), 0.1f));

    PullHandle(Vec3::Right, 1.5f);
    EXPECT_THAT(pose.Position(), IsNear(Vec3(8.5f, 0, 6), 0.3f));
    game.Screenshot("editor-move");
    game.Tap("Scale");
    PullHandle(Vec3::Forward, 1.5f);
    EXPECT_GT(pose.LocalScale().z, 1.1f);
    game.Screenshot("editor-scale");
    // Taken before Delete and Undo, so the comparison after Stop covers that round trip as well as
    // both games.
    const auto edited = ScenePoses();

    game.Tap("Delete");
    // Delete switches the object off and does not destroy it, which is why Undo can bring back and
    // reselect this same object.
    EXPECT_FALSE(platform->ActiveSelf() || Selected());
    game.Tap("Undo");
    EXPECT_EQ(Selected(), platform.Get());

    game.Tap("Play");
    game.RunSeconds(1.f);
    // The edited platform itself is inactive during play; after Stop the selection must be this
    // object again, not a copy of it.
    EXPECT_FALSE(platform->ActiveSelf() || game.IsShown("Toolbar"));
    game.Screenshot("editor-playing");
    RescueEverybody();
    EXPECT_EQ(game.TextOf("Outcome"), WinningText);

    // A second round, lost this time, so that Stop has to restore the level after a win, a replay
    // and a defeat.
    game.Tap("Replay");
    game.RunSeconds(0.5f);
    Steer("Ada");
    WalkTo({0.f, 0.f, -40.f});
    game.Await("the outcome", [&] { return game.IsShown("Outcome"); });
    EXPECT_EQ(game.TextOf("Outcome"), "Game Over!");

    game.Tap("Stop");
    game.RunFrames(3);
    EXPECT_EQ(ScenePoses(), edited);
    EXPECT_EQ(Selected(), platform.Get());
    // Stopping leaves no undo history, even for the edits made before play.
    EXPECT_FALSE(game.CanTap("Undo"));
    game.Screenshot("editor-stopped");
}

TEST_F(EditorDemo, EveryItemLandsOnTheNearestSurfaceInOneUndoStep) {
    const Ref<SceneObject> crate = DragIn("Crate", {3.5f, 0.f, -5.5f});
    // A point on top of the crate, 1.2 above its position. The lantern must stay there and not
    // fall through to the ground behind it on the same line of sight.
    const Vec3 lid = crate->GetTransform().Position() + Vec3::Up * 1.2f;
    EXPECT_THAT(DragIn("Lantern", lid)->GetTransform().Position(), IsNear(lid, 0.1f));
    EXPECT_NE(Scenes::Find<SpriteGizmo>(), nullptr);
    DragIn("Walker", {2.f, 0.f, 11.f});
    DragIn("Tree", {-2.f, 0.f, 10.f});
    DragIn("Bridge", {3.8f, 0.f, 5.5f});
    game.MoveTo({900.f, 150.f});
    game.Screenshot("editor");

    // Five items were dropped, so five undos must remove them all. If a drop recorded its creation
    // and its selection separately, the crate would still be there and Undo could still be tapped.
    for (int item = 0; item < 5; ++item) game.Tap("Undo");
    EXPECT_FALSE(crate->ActiveSelf() || game.CanTap("Undo"));
}

TEST_F(EditorDemo, ABoxAroundFiguresSelectsEachFigureOnceAndNotItsParts) {
    const Ref<SceneObject> walker = DragIn("Walker", {0.f, 0.f, 2.f});
    const Ref<SceneObject> ada = &Find("Ada").Object();
    // Opposite corners of the box, given as world points and projected to the screen. The drag has
    // to start where no object or handle takes it.
    game.Drag(game.PointOf(Vec3(-3.8f, 2.4f, -3.f)), game.PointOf(Vec3(3.8f, -0.3f, 2.f)));
    const std::vector<std::string> names = SelectedNames();
    game.Screenshot("editor-box-figures");
    EXPECT_THAT(names, testing::IsSupersetOf(std::vector<std::string>{"Ada", "Bo", "Cy", walker->Name}));
    // Several parts of one figure can lie in the box, but they must all resolve to a single entry
    // for the figure.
    EXPECT_EQ(std::ranges::count(names, "Ada"), 1);
    EXPECT_THAT(names, testing::Not(testing::Contains("Skin")));

    game.Tap("Delete");
    EXPECT_FALSE(ada->ActiveSelf() || walker->ActiveSelf());
}

TEST_F(EditorDemo, AClickTakesWhatIsDrawnThroughTheInvisibleVolumesOfButtonsAndFerry) {
    const Ref<SceneObject> walker = DragIn("Walker", {3.2f, 0.f, 31.f});
    Editor().Tools().SetCurrent(RuntimeTool::None); // No handle in the way.
    const Vec3 goal = Find("Goal").Position(), nearButton = Find("Near button").Position(),
               farButton = Find("Far button").Position();
    const std::pair<Vec3, std::string> cases[] = {
        {goal + Vec3(0.f, 3.f, 0.f), "Goal"},                                // the top of its ring, above its volume
        {goal + Vec3(-1.7f, 1.3f, 0.f), "Goal"},                             // the side of the ring, beside it
        {goal + Vec3(0.f, 1.9f, 0.f), "nothing"},                            // inside the ring: only its volume
        {nearButton + Vec3::Up * 0.18f, "Ferry line"},                       // the near button's cap
        {farButton + Vec3(0.f, 0.18f, -0.6f), "Ferry line"},                 // the far one's, before the walker
        {{1.2f, -0.6f, 24.f}, "Ferry line"},                                 // a cable, which has no collider
        {{2.f, 0.f, 15.2f}, "Near bank"},                                    // beside the near button
        {walker->GetTransform().Position() + Vec3::Up * 0.4f, walker->Name}, // its legs, in the far button's volume
        {{0.f, 0.f, 18.f}, "Ferry line"},                                    // the deck, under its volume
    };
    // Each place is only a direction to click in: what gets selected is the first drawn thing on
    // the line of sight, which may lie behind the given point, or nothing.
    for (const auto& [place, expected] : cases) {
        game.TapAt(game.PointOf(place));
        EXPECT_EQ(SelectedName(), expected) << place;
    }

    // The hover asks the same question.
    const auto& highlight = *Scenes::Find<RuntimeHighlightComponent>();
    Renderer* ring = Find("Goal").GetComponent<Renderer>();
    for (const auto& [place, lit] :
         {std::pair(goal + Vec3(0.f, 3.f, 0.f), true), {goal + Vec3(0.f, 1.9f, 0.f), false}}) {
        game.MoveTo(game.PointOf(place));
        game.RunSeconds(0.3f);
        // The whole list is compared, so the ring must be the only renderer lit, and inside the
        // ring none may be.
        EXPECT_EQ(highlight.Rendererers(), lit ? std::vector<Ref<Renderer>>{ring} : std::vector<Ref<Renderer>>{})
            << place;
    }
}

TEST_F(EditorDemo, SelectingAllLeavesOutWhatMayNotBeSelected) {
    game.KeyDown(KeyCode::LeftControl);
    game.PressKey(KeyCode::A);
    game.KeyUp(KeyCode::LeftControl);
    EXPECT_THAT(SelectedNames(), testing::IsSupersetOf(std::vector<std::string>{"Ada", "Ferry line", "Goal"}));
    // This object exists in the scene but is barred from selection, so selecting all must pass
    // over it.
    EXPECT_THAT(SelectedNames(), testing::Not(testing::Contains("Rescue game")));
}

TEST_F(EditorDemo, PickingByRenderersTakesADrawnPartForItsEditableObject) {
    // Switches picking from colliders to what is drawn. The hit may then be a child's renderer,
    // which has to be traced up to the object that can be edited.
    Scenes::Find<RuntimeSceneComponent>()->m_selectionMode = RuntimeSelectionComponent::SelectionMode::UseRenderers;
    const Ref<SceneObject> lantern = DragIn("Lantern", {3.5f, 0.f, -5.5f});
    Editor().Tools().SetCurrent(RuntimeTool::None);
    const std::pair<Vec3, std::string> cases[] = {
        {Find("Ada").Position() + Vec3::Up * 1.f, "Ada"},                      // drawn by its skin
        {lantern->GetTransform().Position() + Vec3::Up * 0.5f, lantern->Name}, // by its glass
    };
    for (const auto& [place, expected] : cases) {
        // Clears the selection first, so the name read below can only come from the click that
        // follows.
        game.TapAt({1100.f, 560.f}); // the sky
        EXPECT_FALSE(Selected());
        game.TapAt(game.PointOf(place));
        EXPECT_EQ(SelectedName(), expected);
    }
}

TEST_F(EditorDemo, TheToolbarAndTheKeysAgree) {
    game.PressKey(KeyCode::E);
    EXPECT_TRUE(IsOn("Rotate") && !IsOn("Move"));
    // The second tap lands on a toggle that is already on and must leave it on, since one tool has
    // to stay chosen.
    for (int click = 0; click < 2; ++click) game.Tap("Rect");
    EXPECT_TRUE(IsOn("Rect") && Editor().Tools().Current() == RuntimeTool::Rect);

    // One setting is changed by key and the other by button; both labels must show the new state,
    // whichever way it came.
    game.PressKey(KeyCode::Z);
    game.Tap("Pivot rotation");
    EXPECT_EQ(game.TextOf("Pivot mode"), "Pivot (Z)");
    EXPECT_EQ(game.TextOf("Pivot rotation"), "Global (X)");
}

TEST_F(EditorDemo, GlobalRingsTurnEachOfSeveralObjectsAboutTheWorldsAxisInOneUndoStep) {
    const Ref<SceneObject> upright = DragIn("Crate", {3.5f, 0.f, -5.5f});
    const Ref<SceneObject> tipped = DragIn("Crate", {-2.f, 0.f, -5.f});
    // Tilted 40 degrees about the world's z axis, so its own up differs from the world's. Turning
    // it about its own axis would then give a different result from turning it about the world's.
    tipped->GetTransform().SetRotation(Quat::Euler(0.f, 0.f, 40.f) * tipped->GetTransform().Rotation());
    game.KeyDown(KeyCode::LeftControl);
    // The second drop left only the tipped crate selected; a click with Control held adds the
    // upright one and makes it the active object.
    game.TapAt(game.PointOf(upright->GetTransform().Position() + Vec3::Up * 0.5f));
    game.KeyUp(KeyCode::LeftControl);
    ASSERT_EQ(Editor().Selection().Length(), 2);
    ASSERT_EQ(Selected(), upright.Get());
    for (KeyCode key : {KeyCode::E, KeyCode::Z, KeyCode::X}) game.PressKey(key);
    ASSERT_EQ(game.TextOf("Pivot mode"), "Pivot (Z)");
    ASSERT_EQ(game.TextOf("Pivot rotation"), "Global (X)");

    const Transform& handle = Scenes::Find<BaseHandle>()->GetTransform();
    // The direction to the camera is flattened to the horizontal, because the ring around the y
    // axis lies in that plane.
    const Vec3 centre = handle.Position(), toEye = (Camera::Main()->GetTransform().Position() - centre).WithY(0.f);
    // A point on the near side of the ring, 45 degrees off the camera's direction. With toEye
    // along (0, 0, -1) and a scale of 2 it is about (-1.4, 0, -1.4) from the centre.
    const Vec3 onYRing = centre + Quat::Euler(0.f, 45.f, 0.f) * toEye.Normalized() *
                                      RuntimeHandlesComponent::GetScreenScale(centre, *Camera::Main());
    const Quat before[] = {tipped->GetTransform().Rotation(), upright->GetTransform().Rotation()};
    game.MoveTo(game.PointOf(onYRing));
    game.Drag(game.PointOf(onYRing), game.PointOf(onYRing) + Vec2{-60.f, 0.f});
    game.RunFrames(2);
    // The new rotation times the inverse of the old one gives the turn in world space. If it
    // leaves Up alone, its axis is the world's y axis.
    const Quat turn = upright->GetTransform().Rotation() * before[1].Inverse();
    EXPECT_GT(Angle(turn, Quat::Identity), 10.f);
    EXPECT_THAT(turn * Vec3::Up, IsNear(Vec3::Up));
    // The same world turn is applied in front of the old rotation; a turn about the crate's own
    // axes would stand behind it.
    EXPECT_THAT(tipped->GetTransform().Rotation(), IsNear(turn * before[0]));

    game.Tap("Undo");
    EXPECT_THAT(tipped->GetTransform().Rotation(), IsNear(before[0]));
    EXPECT_THAT(upright->GetTransform().Rotation(), IsNear(before[1]));
}

TEST_F(EditorDemo, ChordsUndoAndRedoWhenTheControlKeyComesUpWithinTheLettersFrame) {
    const Ref<SceneObject> crate = DragIn("Crate", {3.5f, 0.f, -5.5f});
    for (const KeyCode key : {KeyCode::Z, KeyCode::Y}) {
        game.KeyDown(KeyCode::LeftControl);
        // By the end of the frame neither key is down. Reading Control's state then would miss the
        // chord and take Z for the plain shortcut that switches the pivot mode, so the label is
        // checked at the end.
        game.KeysWithinOneFrame({{key, true}, {KeyCode::LeftControl, false}, {key, false}});
        EXPECT_EQ(crate->ActiveSelf(), key == KeyCode::Y);
    }
    EXPECT_EQ(game.TextOf("Pivot mode"), "Center (Z)");
}

TEST_F(EditorDemo, ControlShiftZRedoesAsControlYDoes) {
    const Ref<SceneObject> crate = DragIn("Crate", {3.5f, 0.f, -5.5f});
    const Vec3 dropped = crate->GetTransform().Position();
    // Adds a second undo step after the drop, so one undo moves the crate back and leaves it in
    // the scene.
    PullHandle(Vec3::Right, 1.5f);
    const Vec3 pulled = crate->GetTransform().Position();
    ASSERT_THAT(pulled, testing::Not(IsNear(dropped, 0.5f)));

    const auto chord = [&](const std::vector<KeyCode>& keys) {
        for (const KeyCode key : keys) game.KeyDown(key);
        for (const KeyCode key : keys) game.KeyUp(key);
        game.RunFrames(2);
    };
    using Chord = std::vector<KeyCode>;
    // Each pass ends with the crate pulled, just as it began, so both chords are tried from the
    // same state.
    for (const Chord& redo :
         {Chord{KeyCode::LeftControl, KeyCode::Y}, Chord{KeyCode::LeftControl, KeyCode::LeftShift, KeyCode::Z}}) {
        chord({KeyCode::LeftControl, KeyCode::Z});
        EXPECT_THAT(crate->GetTransform().Position(), IsNear(dropped, 0.01f));
        chord(redo);
        // If Shift were ignored, the chord would undo once more and take away the drop itself,
        // leaving the crate inactive.
        EXPECT_TRUE(crate->ActiveSelf());
        EXPECT_THAT(crate->GetTransform().Position(), IsNear(pulled, 0.01f));
    }
}

TEST_F(EditorDemo, HoveringFindsTheObjectByCollidersAndByColourIds) {
    auto& highlight = *Scenes::Find<RuntimeHighlightComponent>();
    Renderer* stone = Scenes::FindByName("Stepping stone")->GetComponent<Renderer>();
    for (bool useColliders : {true, false}) {
        highlight.m_useColliders = useColliders;
        // Resting on a button clears the highlight, so the second pass cannot succeed on what the
        // first one lit.
        game.MoveTo(game.PointOf("Undo"));
        game.RunFrames(2);
        EXPECT_THAT(highlight.Rendererers(), testing::IsEmpty());
        game.MoveTo(game.PointOf(Vec3(0, 0, 6)));
        game.RunSeconds(0.3f);
        EXPECT_THAT(highlight.Rendererers(), testing::ElementsAre(stone));
    }
}

TEST_F(EditorDemo, FocusOnEverythingOrOnAllThatIsSelectedKeepsTheIslandsInView) {
    const Camera& eye = *Camera::Main();
    // Tests the island's position, not its whole extent: inside the viewport on both axes and
    // nearer than the far clip.
    const auto inView = [&](const char* island) {
        const Vec3 seen = eye.WorldToViewportPoint(Scenes::FindByName(island)->GetTransform().Position());
        return seen.x > 0.f && seen.x < 1.f && seen.y > 0.f && seen.y < 1.f && seen.z < eye.FarClip;
    };
    const auto focus = [&](std::initializer_list<KeyCode> keys) {
        // The pointer is put over the scene before the keys are pressed, and the half second at
        // the end gives the camera time to arrive.
        game.MoveTo({900.f, 400.f});
        for (KeyCode key : keys) game.KeyDown(key);
        game.PressKey(KeyCode::F);
        for (KeyCode key : keys) game.KeyUp(key);
        game.RunSeconds(0.5f);
    };
    focus({KeyCode::LeftShift});
    EXPECT_TRUE(inView("Start island") && inView("Far bank")) << ToText(eye.GetTransform().Position());
    game.Screenshot("editor-focus-all");

    game.KeyDown(KeyCode::LeftControl);
    game.PressKey(KeyCode::A);
    game.KeyUp(KeyCode::LeftControl);
    focus({});
    EXPECT_TRUE(inView("Start island") && inView("Far bank")) << ToText(eye.GetTransform().Position());

    // Bigger than the view is deep: the far clip has to follow.
    const Ref<SceneObject> crate = DragIn("Crate", {3.5f, 0.f, -5.5f});
    crate->GetTransform().SetLocalScale(Vec3::One * 1500.f);
    focus({});
    float deepest = 0.f;
    // Depth changes evenly across a box, so its deepest point is one of its corners and checking
    // those is enough.
    for (Vec3 corner : crate->GetComponentInChildren<Renderer>()->Bounds().Corners())
        deepest = std::max(deepest, eye.WorldToViewportPoint(corner).z);
    EXPECT_LT(deepest, eye.FarClip);
}

TEST_F(EditorDemo, TheSceneCanBeLeftInMidDragAndInPlay) {
    game.Press("Spawn Lantern");
    game.MoveTo(game.PointOf(Vec3::Zero));
    // The scene is replaced while the pointer is still down, so the release reaches an editor that
    // never saw the press.
    game.LoadScene("EditorDemo");
    game.Release();
    DragIn("Lantern", Vec3::Zero);
    game.PressKey(KeyCode::F5);
    game.Await("the game", [&] { return game.IsShown("Score"); });
    game.LoadScene("EditorDemoTouch");
    game.RunFrames(2);
    EXPECT_FALSE(Editor().IsPlaying());
    // Covers the whole test: neither leaving in mid drag nor leaving in play may log a warning.
    EXPECT_THAT(game.TakeWarnings(), testing::IsEmpty());
}

TEST_F(EditorDemo, PlayInMidSpawnTakesTheHalfDroppedItemAway) {
    const auto crates = [] {
        return std::ranges::count_if(Scenes::FindAll<ExposeToEditor>(),
                                     [](const ExposeToEditor* object) { return object->Name() == "Crate"; });
    };
    game.Press("Spawn Crate");
    game.MoveTo(game.PointOf(Vec3(3.5f, 0.f, -5.5f)));
    // The item is already in the scene while it is being dragged, before any drop; otherwise the
    // later count of 0 would prove nothing.
    ASSERT_EQ(crates(), 1);
    game.PressKey(KeyCode::F5);
    game.Await("the game", [&] { return game.IsShown("Score"); });
    EXPECT_EQ(crates(), 0);
    // The release comes during play and must not complete the spawn, neither now nor once the
    // editor is back.
    game.Release();
    game.PressKey(KeyCode::F5);
    game.Await("the editor", [&] { return game.IsShown("Toolbar"); });
    game.RunFrames(2);
    EXPECT_EQ(crates(), 0);
    EXPECT_FALSE(game.CanTap("Undo"));
}

TEST_F(EditorDemoTouch, AFingerSpawnsSelectsAndOrbitsAsFastAsTheSliderSays) {
    EXPECT_THAT(DragIn("Crate", {3.f, 0.f, -5.f})->GetTransform().Position(), IsNear(Vec3(3, 0, -5), 0.1f));
    game.RunSeconds(0.5f);
    game.TapAt(game.PointOf(Vec3(0, 0, 6)));
    game.RunFrames(2);
    EXPECT_EQ(Selected(), Scenes::FindByName("Stepping stone"));
    game.TapAt(game.PointOf(Find("Near button").Position() + Vec3::Up * 0.18f));
    game.RunFrames(2);
    EXPECT_EQ(SelectedName(), "Ferry line"); // by the button that is drawn, not by its invisible volume
    game.Screenshot("editor-touch");

    // Measures how far one 80-pixel drag turns the camera, with a second's wait so that any
    // remaining motion is included.
    const auto orbit = [&] {
        const Quat before = Camera::Main()->GetTransform().Rotation();
        game.Drag({700.f, 560.f}, {780.f, 560.f});
        game.RunSeconds(1.f);
        return Angle(before, Camera::Main()->GetTransform().Rotation());
    };
    const float plain = orbit();
    game.Slide("Sensitivity", 1.f);
    // Rules out a camera that does not turn at all, for which twice 0 would also match below.
    EXPECT_GT(plain, 5.f);
    EXPECT_NEAR(orbit(), 2.f * plain, 1.f);
}

TEST_F(EditorDemoTouch, ATapOnTheScenePanelWorksTheButtonOnly) {
    game.TapAt(game.PointOf(Find("Ada").Position() + Vec3::Up * 1.f));
    game.RunFrames(2);
    ASSERT_EQ(SelectedName(), "Ada");
    // These buttons lie over the scene, so a tap that went through to it could select something
    // else or clear the selection. Ada has to stay selected after each one.
    for (const char* button :
         {"BoxMode", "CancelMode", "OrbitMode", "ViewMode", "PanMode", "CancelMode", "ResetView"}) {
        game.Tap(button);
        game.RunFrames(2);
        EXPECT_EQ(SelectedName(), "Ada") << button;
    }
    // After the last cancel and the view reset, the controls are back in Orbit.
    EXPECT_EQ(Scenes::Find<MobileSceneInput>()->m_sceneControls->CurrentMode(), MobileSceneControls::Mode::Orbit);
}

} // namespace
