/*
 * Exercises the editor's root object: play mode, busy sections, the register of windows, drag and
 * drop, deletion and the way the editor is opened and closed. Most tests start from EditorTest,
 * which provides a running editor with one window; the later ones build their own in order to
 * configure it first. Witness stands in for a component served by a window and writes down the
 * calls it receives. Many effects wait for a frame, so where RunFrames stands, or is left out, is
 * part of what is tested.
 */
#include "editor/core/EditorTest.h"
#include "editor/core/input/InputLowForRDP.h"
#include "editor/core/input/VireBaseInput.h"
#include "editor/core/root/CreateEditor.h"
#include "editor/core/root/Splash.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/core/windows/VireComponent.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Cursor.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using namespace Quorvex::Vircom;
using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

// Records its callbacks in the order they come, so a test can compare the whole history and notice
// a missing or doubled call.
class Witness : public VireComponent {
    DECLARE_TYPE(Witness, VireComponent)

public:
    std::vector<std::string> Heard;
    Ref<SceneObject> Friend;

    void RuntimeAwake() { Heard.push_back("runtime awake"); }

protected:
    void OnDestroyOverride() override { Heard.push_back("destroyed"); }
    void OnWindowActivated() override { Heard.push_back("activated"); }
    void OnWindowDeactivated() override { Heard.push_back("deactivated"); }
};

DEFINE_TYPE(Witness) {
    // Play mode relies on this registration: the clone's Friend gets redirected, and RuntimeAwake
    // is called although it is not virtual.
    FIELDS(Friend);
    METHODS(RuntimeAwake);
}

class EditorRoot : public EditorTest {
protected:
    static RuntimeWindow& AddWindow() { return RectTransform::Create("Window").Object().AddComponent<RuntimeWindow>(); }
    void Note(Event<>& event, std::string text) {
        // The text is captured by value because the handler outlives this call.
        event.Subscribe(this, [this, text] { events.push_back(text); });
    }

    std::vector<std::string> events;
};

TEST_F(EditorRoot, PlayRunsOnClonesAndStopBringsBackSceneSelectionAndHistory) {
    SceneObject& car = AddCube("Car");
    SceneObject& wheel = AddCube("Wheel", &car);
    SceneObject& driver = AddCube("Driver");
    // The reference leads from one root object into another's child, so it comes out right only if
    // all roots are cloned before references are redirected.
    driver.AddComponent<Witness>().Friend = &wheel;
    selection.SetActiveObject(&wheel);

    Play(true);
    // Kept as a Ref, so that after the stop it can tell that the clone was destroyed.
    const Ref<SceneObject> wheelClone = selection.activeSceneObject();
    const Witness* cloneWitness = Scenes::Find<Witness>();
    EXPECT_NE(wheelClone, &wheel);
    EXPECT_EQ(cloneWitness->Friend, wheelClone);
    EXPECT_THAT(cloneWitness->Heard, Contains("runtime awake"));
    // While playing, the originals are switched off and the history offers nothing to undo; both
    // come back with the stop.
    EXPECT_FALSE(car.ActiveSelf() || history.CanUndo());
    EXPECT_THROW(editor.Object()->Get(true, false), std::logic_error);

    Play(false);
    EXPECT_FALSE(wheelClone);
    EXPECT_TRUE(wheel.ActiveInHierarchy() && history.CanUndo());
    EXPECT_EQ(selection.activeSceneObject(), &wheel);
}

TEST_F(EditorRoot, SwitchingPlayBackAndForthInOneFrameClonesOnce) {
    AddCube("Cube");
    // No frame runs between the three switches. Two exposed objects at the end, the inactive
    // original included, mean that a single clone was made.
    for (bool playing : {true, false, true}) editor.SetIsPlaying(playing);
    EXPECT_THAT(editor.Object()->Get(false), IsEmpty());
    RunFrames(2);
    EXPECT_THAT(Scenes::FindAll<ExposeToEditor>(Inactive::Include), SizeIs(2));
}

TEST_F(EditorRoot, ClosingByKeyStopsPlayFirstAndTakesThePickingColliders) {
    editor.Root().Object().AddComponent<VireBaseInput>();
    SceneObject& cube = AddCube("Cube");
    RunFrames(2);
    EXPECT_NE(cube.GetComponent<Collider>(), nullptr);
    Play(true);
    // Subscribed after play has begun, so that only the stop is noted and the order of the two
    // events can be compared.
    Note(editor.PlaymodeStateChanged, "stopped");
    Note(editor.IsOpenedChanged, "closed");

    InputFeed::Key(KeyCode::F12, true);
    RunFrames(2);
    EXPECT_THAT(events, ElementsAre("stopped", "closed"));
    EXPECT_TRUE(cube.ActiveSelf());
    // The editor added the collider for picking, so it has to take it away again when it closes.
    EXPECT_EQ(cube.GetComponent<Collider>(), nullptr);
}

TEST_F(EditorRoot, BusySectionsNestSilenceInputAndEndWithAnException) {
    // Held down before the busy section begins, so the key would read as pressed if input were not
    // silenced.
    InputFeed::Key(KeyCode::A, true);
    RunFrames();
    const BusyContext outer = editor.SetBusy();
    // Ends the inner section only; the outer one is still held, so the request to play below is
    // turned down.
    editor.SetBusy().Dispose();
    editor.SetIsPlaying(true);
    EXPECT_FALSE(editor.IsPlaying() || editor.Input().GetKey(KeyCode::A));

    // A logged exception ends the busy state even though `outer` is still in scope, so input
    // answers again and the editor is not locked for good.
    Log::Write(LogKind::Exception, "failed");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_TRUE(editor.Input().GetKey(KeyCode::A));
}

TEST_F(EditorRoot, ASecondEditorStaysInert) {
    SceneObject& second = SceneObject::Create("Second");
    second.AddComponent<VireBase>();
    RunFrames(2);
    // Destroying the surplus editor must not take the first one's registration with it.
    DestroyImmediate(&second);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Another instance of Vire exists"));
    EXPECT_EQ(IOC::Resolve<IVire>(), &editor);
}

TEST_F(EditorRoot, WindowsTakeTheLowestFreeIndexAndHandOnTheirActivation) {
    RuntimeWindow &second = AddWindow(), &third = AddWindow();
    auto& witness = SceneObject::Create("Witness").AddComponent<Witness>();
    RunFrames();
    // The fixture's window holds index 0, so the two added here get 1 and 2.
    EXPECT_EQ(third.Index(), 2);

    editor.ActivateWindow(&second);
    DestroyImmediate(&second.Object());
    // Activated with the first window, deactivated when the second took over, and activated again
    // when that one's destruction handed the role back.
    EXPECT_THAT(witness.Heard, ElementsAre("activated", "deactivated", "activated"));
    // Index 1 became free with the second window and is given out again before 3 would be.
    EXPECT_EQ(AddWindow().Index(), 1);
    EXPECT_THROW(witness.SetWindow(&third), std::logic_error);
}

TEST_F(EditorRoot, ADestroyedActiveWindowHandsOverToTheNextThatCanActivateElseToNone) {
    RuntimeWindow& first = *editor.ActiveWindow();
    RuntimeWindow &locked = AddWindow(), &free = AddWindow();
    locked.CanActivate = false;
    std::vector<RuntimeWindow*> previous;
    // The event carries the window that loses the role, not the one that gains it.
    editor.ActiveWindowChanged.Subscribe(this, [&](RuntimeWindow* window) { previous.push_back(window); });
    int lockedActivations = 0;
    locked.Activated.Subscribe(this, [&] { ++lockedActivations; });

    // The locked window was registered earlier than the free one, so the search has to pass over
    // it.
    DestroyImmediate(&first.Object());
    EXPECT_EQ(editor.ActiveWindow(), &free);
    DestroyImmediate(&free.Object());
    // The locked window still exists, yet having no active window is preferred to activating it.
    EXPECT_EQ(editor.ActiveWindow(), nullptr);
    EXPECT_THAT(previous, ElementsAre(&first, &free));
    EXPECT_EQ(lockedActivations, 0);
}

TEST_F(EditorRoot, OnlyAComponentThatFoundAWindowIsTornDown) {
    auto& served = SceneObject::Create("Served").AddComponent<Witness>();
    // Destroyed between the two components: the first has found its window by then, the second
    // finds none and logs an error.
    DestroyImmediate(&editor.GetWindow(RuntimeWindowType::Scene)->Object());
    auto& homeless = SceneObject::Create("Homeless").AddComponent<Witness>();
    EXPECT_THAT(TakeErrors(), ElementsAre("m_window == null"));

    // Their memory lasts until the frame ends.
    DestroyImmediate(&served);
    DestroyImmediate(&homeless);
    EXPECT_THAT(served.Heard, ElementsAre("destroyed"));
    // Never having been served, it must not run a teardown that counts on a window.
    EXPECT_THAT(homeless.Heard, IsEmpty());
}

TEST_F(EditorRoot, AWindowThatDiedWithoutUnregisteringIsSkipped) {
    RuntimeWindow* first = editor.GetWindow(RuntimeWindowType::Scene);
    SceneObject& asleep = RectTransform::Create("Never created").Object();
    // Switched off before the component is added, so the window never wakes and its destruction
    // will not unregister it. The entry made by hand below is thereby left pointing at a dead
    // window.
    asleep.SetActive(false);
    editor.RegisterWindow(asleep.AddComponent<RuntimeWindow>());
    RuntimeWindow& last = AddWindow();
    DestroyImmediate(&asleep);
    RunFrames();
    EXPECT_THAT(editor.Windows(), ElementsAre(first, &last));

    DestroyImmediate(&first->Object());
    EXPECT_EQ(editor.ActiveWindow(), &last);
    // The dead entry must not be counted, so the one window left has index 0.
    EXPECT_EQ(editor.GetIndex(RuntimeWindowType::Scene), 0);
}

TEST_F(EditorRoot, ADragReachesTheWindowUnderThePointerAndHoldsTheCursor) {
    RuntimeWindow &source = AddWindow(), &target = AddWindow();
    int sourceDrops = 0, targetDrops = 0;
    source.DropEvent.Subscribe(this, [&] { ++sourceDrops; });
    target.DropEvent.Subscribe(this, [&] { ++targetDrops; });
    const auto image = std::make_shared<Texture2D>(8, 8);
    // Gives the drag a picture to show where dropping is not allowed, so that the test can see
    // whether the cursor is held.
    editor.CursorHelper().Map(KnownCursor::DropNotAllowed, image);

    PointerEventData pointer;
    editor.DragDrop().RaiseBeginDrag(&source, {1}, pointer);
    source.OnPointerEnter(pointer);
    // The pointer enters the target without having left the source; the window entered last gets
    // the drop.
    target.OnPointerEnter(pointer);
    // Another owner cannot change the cursor until the drop releases it.
    EXPECT_FALSE(editor.CursorHelper().SetCursor(this, std::make_shared<Texture2D>(4, 4)));
    EXPECT_TRUE(Cursor::HasCustomImage());
    editor.DragDrop().RaiseDrop(pointer);
    EXPECT_EQ(std::pair(sourceDrops, targetDrops), std::pair(0, 1));
    EXPECT_FALSE(Cursor::HasCustomImage());
}

using ConfiguredEditor = EngineTest;

TEST_F(ConfiguredEditor, WithoutUndoDeletesForGoodWhatMayBeDeleted) {
    VireBase::Init();
    // Without a history a deleted object could not be brought back, so Delete has to destroy it
    // outright and record nothing.
    Scenes::Build([] { SceneObject::Create("Editor").AddComponent<VireBase>().m_useBuiltinUndo = false; });
    const Ref<SceneObject> crate = &SceneObject::Create("Crate"), floor = &SceneObject::Create("Floor");
    crate->AddComponent<ExposeToEditor>();
    floor->AddComponent<ExposeToEditor>().CanDelete = false;
    RunFrames();

    IVire& editor = *VireBase::Instance();
    editor.Selection().SetObjects({crate, floor});
    editor.Delete({crate, floor});
    RunFrames();
    EXPECT_FALSE(crate || editor.Undo().CanUndo());
    // The floor may not be deleted, so it outlives the call and stays selected, while the crate
    // drops out of the selection.
    EXPECT_THAT(editor.Selection().sceneObjects(), ElementsAre(floor));
}

TEST_F(ConfiguredEditor, OnARemoteDesktopTakesTheMouseAxesFromItsPosition) {
    VireBase::Init();
    // Gives the pointer a known position before the editor starts, so that the later move is
    // exactly 20 pixels.
    InputFeed::MouseMove({100, 100});
    SceneObject& object = SceneObject::Create("Editor");
    object.AddComponent<InputLowForRDP>();
    IVire& editor = object.AddComponent<VireBase>();
    RunFrames(2);

    float travel = 0.f;
    InputFeed::MouseMove({120, 100});
    // The routine takes its pointers as parameters and captures nothing: the lambda is a temporary
    // that is gone after this statement, while parameters are copied into the coroutine's own
    // frame.
    editor.StartRoutine([](IVire* reader, float* axis) -> Routine {
        co_await NextFrame{};
        *axis = reader->Input().GetAxis(InputAxis::X);
    }(&editor, &travel));
    RunFrames(2);
    // 20 pixels make 2 units, a tenth for each pixel. The axis holds them for the frame of the
    // move only and then falls back to zero.
    EXPECT_FLOAT_EQ(travel, 2.f);
    EXPECT_EQ(editor.Input().GetAxis(InputAxis::X), 0.f);
}

using EditorOnDemand = EngineTest;

TEST_F(EditorOnDemand, ComesBehindTheSplashAndGoesWhenClosed) {
    Resources::RegisterTemplate("Editor", [](SceneObject& root) { root.AddComponent<VireBase>(); });
    Resources::RegisterTemplate("Splash", [](SceneObject& root) {
        root.AddComponent<Splash>().m_progress = &root.AddComponent<CanvasGroup>();
    });
    Ref<CreateEditor> opener;
    // The button and both templates are set while the scene is built, so the opener has them
    // before its first frame.
    Scenes::Build([&] {
        opener = &SceneObject::Create("Opener").AddComponent<CreateEditor>();
        opener->m_createEditorButton = &RectTransform::Create("Open").Object().AddComponent<Button>();
        opener->m_editorTemplate = Resources::LoadTemplate<VireBase>("Editor");
        opener->m_splashTemplate = Resources::LoadTemplate<Splash>("Splash");
    });
    VireBase::Init();

    opener->m_createEditorButton->OnClick.Raise();
    RunSeconds(0.4f);
    // 0.4 s after the click the editor does not exist yet. By 1.9 s it does, and the splash has
    // removed itself.
    EXPECT_FALSE(IOC::Resolve<IVireState>()->IsCreated());
    RunSeconds(1.5f);
    EXPECT_TRUE(opener->IsCreated());
    EXPECT_EQ(Scenes::Find<Splash>(), nullptr);

    VireBase::Instance()->SetIsOpened(false);
    RunFrames();
    EXPECT_EQ(VireBase::Instance(), nullptr);
    // Once the editor is gone, the button is usable again and it can be opened anew.
    EXPECT_TRUE(opener->m_createEditorButton->IsActiveAndEnabled());
}

} // namespace
