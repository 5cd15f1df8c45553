/*
 * Tests undo and redo both through whole editing sessions and through single steps. The fixture
 * turns the scene into text so that two states can be compared, and logs the callbacks of plain
 * records so that their order can be checked. Random edits look for states that do not come back;
 * the smaller tests pin down the limit, erasing, grouping, restored objects, component values and
 * the keyboard shortcut.
 */
#include <random>

#include "editor/core/EditorTest.h"
#include "editor/core/reflection/Markers.h"
#include "editor/core/reflection/Strong.h"
#include "editor/core/tools/MouseOrbit.h"
#include "editor/core/undo/RuntimeUndo.h"
#include "editor/core/undo/RuntimeUndoInput.h"
#include "editor/core/undo/UndoScopes.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Scenes.h"

using namespace Quorvex::Vircom;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

// Carries one plain value and one list of references to other components, the two kinds of field
// whose undo is tested. Its attributes allow one Lamp per object and require a MouseOrbit beside
// it.
class Lamp : public Component {
    DECLARE_TYPE(Lamp, Component)

public:
    float Brightness = 1.f;
    std::vector<Ref<Lamp>> Neighbours;
};

DEFINE_TYPE(Lamp) {
    FIELDS(Brightness, Neighbours);
    type.Attribute(DisallowMultipleComponent{});
    type.Attribute(RequireComponent{{&MouseOrbit::StaticType()}});
}

class Undo : public EditorTest {
protected:
    /// Every editable object that can be seen, with its pose, and the selection.
    std::string DescribeScene() const {
        // The closing count comes from the editor's own object list, so an object that returns to
        // the scene without being registered again, or the reverse, still makes the texts differ.
        std::string text;
        for (const auto* object : Scenes::FindAll<ExposeToEditor>())
            text += fmt::format("{} at {}\n", object->Name(), ToText(object->GetTransform().Position()));
        for (const SceneObject* selected : selection.sceneObjects()) text += selected->Name + " selected\n";
        return text + fmt::format("{} registered", editor.Object()->Get(false).size());
    }

    void Move(Transform& transform, Vec3 position) {
        // Recording has to begin before the position changes, or the old pose would be lost.
        history.BeginRecordTransform(transform);
        transform.SetPosition(position);
        history.EndRecordTransform(transform);
    }

    // Picks one of eight actions, undo and redo among them. With no object to act on it falls back
    // to creating a root, so an emptied scene can grow again. Choices come from the caller's
    // generator, so a seed that fails can be replayed.
    void EditAtRandom(std::mt19937& random, int step) {
        const auto objects = Scenes::FindAll<ExposeToEditor>();
        SceneObject* some = objects.empty() ? nullptr : &objects[random() % objects.size()]->Object();
        switch (some ? random() % 8 : 0) {
        case 0: return editor.RegisterCreatedObjects({&AddCube(fmt::format("Root {}", step))});
        case 1: return editor.RegisterCreatedObjects({&AddCube(fmt::format("Child {}", step), some)});
        case 2: return editor.Delete({some});
        case 3: return editor.Duplicate({some});
        case 4: return Move(some->GetTransform(), {float(step), float(random() % 9), 0.f});
        case 5: return selection.SetActiveObject(some);
        case 6: return history.Undo();
        default: return history.Redo();
        }
    }

    // Adds a step that changes nothing but logs its redo, undo or purge under the given name. The
    // callbacks copy the name, because they outlive this call, and the log is shared through the
    // fixture.
    void Record(std::string name) {
        const auto note = [this, name](const char* what) {
            return [=, this](::Record&) { return calls.push_back(what + name), true; };
        };
        history.CreateRecord(note("redo "), note("undo "), note("purge "));
    }

    std::vector<std::string> calls;
};

TEST_F(Undo, RandomEditsUndoToTheFirstSceneAndRedoToTheLastAlsoAcrossPlay) {
    AddCube("Wheel", &AddCube("Car"));
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Each seed continues in the same scene, which is why the round ends by undoing and
        // purging what it did.
        std::mt19937 random(seed);
        const std::string first = DescribeScene();
        for (int step = 0; step < 60; ++step) {
            EditAtRandom(random, step);
            // About one step in twenty is followed by a spell of play mode.
            if (random() % 20 != 0) continue;
            const std::string beforePlay = DescribeScene();
            Play(true);
            for (int inPlay = 0; inPlay < 5; ++inPlay) EditAtRandom(random, 100 + inPlay);
            Play(false);
            // Five edits made while playing, which may include undo and redo, must leave no trace
            // once play ends.
            ASSERT_EQ(DescribeScene(), beforePlay);
        }
        while (history.CanRedo()) history.Redo();
        // Taken after redoing to the end, since the random edits may have stopped with undone
        // steps; otherwise the later redo would go further than this text.
        const std::string last = DescribeScene();

        while (history.CanUndo()) history.Undo();
        ASSERT_EQ(DescribeScene(), first);
        while (history.CanRedo()) history.Redo();
        ASSERT_EQ(DescribeScene(), last);
        while (history.CanUndo()) history.Undo();
        history.Purge();
        // Inactive objects are counted too, so that hidden leftovers of undone creations would
        // show. Just the Car and the Wheel, made outside the history, may remain.
        ASSERT_EQ(Scenes::FindAll<ExposeToEditor>(Inactive::Include).size(), 2u);
    }
}

TEST_F(Undo, AFullHistoryDropsItsOldestStepAndANewStepTheRedoableOnes) {
    // The loop makes Limit + 1 steps, numbered 0 to 8192, so the last one pushes out step 0. Two
    // undos then leave 8191 and 8192 redoable, and the new step purges them, the older first.
    for (int step = 0; step <= RuntimeUndo::Limit; ++step) Record(std::to_string(step));
    history.Undo();
    history.Undo();
    Record("new");
    EXPECT_THAT(calls, ElementsAre("purge 0", "undo 8192", "undo 8191", "purge 8191", "purge 8192"));
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(Undo, ErasingAStepFromTheMiddleKeepsTheOthersInOrder) {
    SceneObject& cube = AddCube("Cube");
    Record("a");
    history.RegisterCreatedObjects({&Exposed(cube)});
    Record("b");
    Record("c");
    history.Undo();
    // The cube's step lies between "a" and "b" while "c" is already undone, so the erasing must
    // keep both the done and the redoable side intact.
    history.Erase(&cube);
    while (history.CanUndo()) history.Undo();
    while (history.CanRedo()) history.Redo();
    EXPECT_THAT(calls, ElementsAre("undo c", "undo b", "undo a", "redo a", "redo b", "redo c"));
}

TEST_F(Undo, AStepThatErasesItselfStillRunsToItsEnd) {
    const auto always = [](auto&&...) { return true; };
    auto state = std::make_shared<int>();
    const std::weak_ptr<int> watched = state;
    Record("older");
    history.BeginRecord();
    // Moving the state in leaves the test with a weak pointer alone, so watched expires once the
    // history lets go of the step.
    history.CreateRecord(
        std::move(state), {}, {}, always, [this](::Record&) { return calls.push_back("undo rest"), true; }, {}, always);
    history.CreateRecord(
        always,
        [&](::Record&) {
            // Undo runs the group backwards, so this record goes first and erases the step while
            // its other record is still waiting. The state must survive until that one has run as
            // well.
            history.Erase(&editor.Root(), nullptr, true);
            EXPECT_FALSE(watched.expired());
            return true;
        },
        {}, always);
    history.EndRecord();

    history.Undo();
    EXPECT_TRUE(watched.expired());
    // An undone step could normally be redone, but this one has erased itself.
    EXPECT_FALSE(history.CanRedo());
    history.Undo();
    EXPECT_THAT(calls, ElementsAre("undo rest", "undo older"));
}

TEST_F(Undo, MergedDeletionsCanStillBeUndone) {
    const Ref<SceneObject> first = &AddCube("First"), second = &AddCube("Second");
    editor.Delete({first});
    editor.Delete({second});
    // Joins both deletions into one step, so a single undo must bring back both objects and leave
    // nothing more to undo.
    history.GroupRecords(2);
    history.Undo();
    EXPECT_TRUE(first && first->ActiveSelf() && second && second->ActiveSelf());
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(Undo, RestoringAParentLeavesAChildThatWasDeletedOnItsOwn) {
    SceneObject& car = AddCube("Car");
    SceneObject& wheel = AddCube("Wheel", &car);
    editor.Delete({&wheel});
    editor.Delete({&car});
    // Takes back the deletion of the car alone. The wheel was deleted in an earlier step, so it
    // stays unregistered and keeps its hide flag.
    history.Undo();
    EXPECT_THAT(editor.Object()->Get(false), ElementsAre(&Exposed(car)));
    EXPECT_EQ(wheel.HideFlags, HideFlags::DontSave);
}

TEST_F(Undo, DuplicatingJoinsAnOpenGroup) {
    SceneObject& cube = AddCube("Cube");
    {
        // The group closes at the end of this block, before the undo. The record and the duplicate
        // then form one step, and undoing it also removes the copy.
        const UndoGroup group(history);
        Record("a");
        editor.Duplicate({&cube});
    }
    history.Undo();
    EXPECT_THAT(calls, ElementsAre("undo a"));
    EXPECT_THAT(editor.Object()->Get(false), SizeIs(1));
}

TEST_F(Undo, ValuesFollowAComponentThatIsDestroyedAndMadeAgain) {
    SceneObject& object = AddCube("Post");
    Lamp& other = AddCube("Other post").AddComponent<Lamp>();
    const MemberInfo& brightness = Strong::Field<Lamp>("Brightness");
    const MemberInfo& neighbours = Strong::Field<Lamp>("Neighbours");
    // Brightness is a field, so looking it up as a method throws.
    EXPECT_THROW(Strong::Method<Lamp>("Brightness"), std::invalid_argument);

    // Two components are added, the Lamp and the MouseOrbit it requires; a second Lamp is then
    // refused with null.
    EXPECT_THAT(history.AddComponentWithRequirements(Exposed(object), Lamp::StaticType()), SizeIs(2));
    EXPECT_EQ(history.AddComponent(Exposed(object), Lamp::StaticType()), nullptr);
    Lamp& lamp = *object.GetComponent<Lamp>();
    history.BeginRecordValue(lamp, brightness);
    lamp.Brightness = 5.f;
    history.EndRecordValue(lamp, brightness);
    history.BeginRecordValue(other, neighbours);
    other.Neighbours = {&lamp};
    history.EndRecordValue(other, neighbours);
    // The history now holds four steps: the addition, the brightness, the neighbours and the
    // destruction. The lamp reference must not be used from here on, so the checks fetch the
    // component again.
    history.DestroyComponent(lamp);

    history.Undo();
    EXPECT_EQ(object.GetComponent<Lamp>()->Brightness, 5.f);
    history.Undo();
    // The two undos take back the neighbours and then the brightness, which returns from 5 to its
    // default of 1.
    history.Undo();
    EXPECT_EQ(object.GetComponent<Lamp>()->Brightness, 1.f);
    history.Undo();
    EXPECT_EQ(object.GetComponent<Lamp>(), nullptr);
    // Lets time pass between the removal and the redo, so that the component is not merely brought
    // back within the same frame.
    RunFrames();
    // Three redos stop just short of the destruction. The recorded reference in the neighbours
    // must now lead to the newly made Lamp.
    for (int step = 0; step < 3; ++step) history.Redo();
    EXPECT_EQ(object.GetComponent<Lamp>()->Brightness, 5.f);
    EXPECT_THAT(other.Neighbours, ElementsAre(object.GetComponent<Lamp>()));
}

TEST_F(Undo, TheShortcutNeedsItsModifier) {
    editor.Root().Object().AddComponent<RuntimeUndoInput>();
    Record("a");
    for (bool withControl : {false, true}) {
        // On the second pass this shows that Z without Control, fed on the first, undid nothing.
        EXPECT_THAT(calls, IsEmpty());
        InputFeed::Key(KeyCode::LeftControl, withControl);
        InputFeed::Key(KeyCode::Z, true);
        InputFeed::Key(KeyCode::Z, false);
        RunFrames(3);
    }
    EXPECT_THAT(calls, ElementsAre("undo a"));
}

} // namespace
