/*
 * Plays the rescue level by keys and by direct calls, and judges it by who is steered, where the
 * bodies are and what the score and outcome texts say. The fixture builds the level in code, and
 * its base class finds objects by name and walks the characters. Most waits stand for something
 * the game does with a delay, such as handing over control or showing the outcome, so their
 * lengths belong to what is checked after them.
 */
#include "editor/demo/rescue/BlocklingCharacter.h"
#include "editor/demo/rescue/BlocklingsGame.h"
#include "editor/demo/rescue/GameCharacter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "play/RescuePlayer.h"
#include "world/kit/ModelKit.h"
#include "world/rescue/RescueLevel.h"

using namespace Quorvex::Blockling;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The level by itself, without an editor, where the game starts at once.
class RescueGame : public RescuePlayer {
protected:
    // The level stands before a test's body begins. The camera is switched on here, and walking
    // depends on it, as directions are turned into keys by the main camera's view.
    RescueGame() {
        Scenes::Build([] {
            ModelKit::AddDaylight();
            BuildRescueLevel();
            AddRescueCamera().SetActive(true);
        });
    }

    static BlocklingsGame& Rules() { return *Scenes::Find<BlocklingsGame>(); }
    // It moves the physics body to the goal, and the three frames leave time for the contact to be
    // noticed.
    void DropIntoGoal(const char* name) {
        Find(name).GetComponent<RigidBody>()->MovePosition(Find("Goal").Position());
        game.RunFrames(3);
    }
};

TEST_F(RescueGame, ReturnAndBackspaceGoRoundTheCharacters) {
    game.RunSeconds(0.5f);
    game.Screenshot("rescue-start");
    EXPECT_EQ(game.TextOf("Score"), "Saved : 0 / 3");
    EXPECT_THAT(Steered(), ElementsAre("Ada"));
    // The order is Ada, Bo, Cy. Backspace from Ada wraps to the last, Return from Cy wraps to the
    // first, and one more Return reaches Bo.
    for (const auto& [key, name] :
         {std::pair{KeyCode::Backspace, "Cy"}, {KeyCode::Return, "Ada"}, {KeyCode::Return, "Bo"}}) {
        game.PressKey(key);
        game.RunFrames(2);
        EXPECT_THAT(Steered(), ElementsAre(name));
    }
}

TEST_F(RescueGame, ACharacterRunsWalksWithShiftAndJumpsByItsAnimation) {
    game.RunSeconds(0.5f);
    const RigidBody& body = *Find("Ada").GetComponent<RigidBody>();
    game.KeyDown(KeyCode::LeftShift);
    game.KeyDown(KeyCode::W);
    game.RunSeconds(0.8f);
    EXPECT_NEAR(body.Velocity().z, 2.2f, 0.2f);
    // W stays down from here to the end, so the speed doubles from 2.2 to 4.4 by letting go of
    // Shift, and the jump starts from a run.
    game.KeyUp(KeyCode::LeftShift);
    game.RunSeconds(0.5f);
    EXPECT_NEAR(body.Velocity().z, 4.4f, 0.3f);
    game.Screenshot("rescue-run");
    game.PressKey(KeyCode::Space);
    game.RunSeconds(0.35f);
    EXPECT_NEAR(body.Position().y, 1.6f, 0.25f);
    game.Screenshot("rescue-jump");
}

TEST_F(RescueGame, ACrouchingCharacterStaysDownUnderARoof) {
    game.RunSeconds(0.5f);
    auto& character = *Find("Ada").GetComponent<BlocklingCharacter>();
    // No direction, but crouching and jumping asked for at once: crouching wins.
    character.Move({}, true, true);
    EXPECT_TRUE(character.IsGrounded()) << "it cannot jump while it crouches";
    EXPECT_FLOAT_EQ(character.GetComponent<CapsuleCollider>()->Height(), 1.2f);
    // The roof has to be there before the next frame runs, since nothing asks for crouching any
    // longer. Once it is gone, the capsule must grow from 1.2 back to 1.8 by itself.
    SceneObject& roof = SceneObject::Create("Roof");
    roof.GetTransform().SetPosition(Find("Ada").Position() + Vec3::Up * 2.f);
    roof.AddComponent<BoxCollider>();
    game.RunSeconds(0.5f);
    EXPECT_TRUE(character.IsCrouching());
    Destroy(&roof);
    game.RunFrames(4);
    EXPECT_FLOAT_EQ(character.GetComponent<CapsuleCollider>()->Height(), 1.8f);
}

TEST_F(RescueGame, ARescueCountsOnceAndCannotBeUndoneByDying) {
    game.RunSeconds(0.5f);
    DropIntoGoal("Bo");
    // The same contact is reported a second time by hand, and the score must stay at 1.
    Find("Bo").GetComponent<GameCharacter>()->OnTriggerEnter(*Find("Goal").GetComponent<BoxCollider>());
    EXPECT_EQ(game.TextOf("Score"), "Saved : 1 / 3");
    game.RunSeconds(1.1f);
    // Ada was steered until now, yet control goes to Cy, who comes after the rescued Bo.
    EXPECT_THAT(Steered(), ElementsAre("Cy"));

    DropIntoGoal("Ada");
    DropIntoGoal("Cy");
    // K comes after the last rescue, so the outcome must still be the win.
    game.PressKey(KeyCode::K);
    game.RunSeconds(1.6f);
    EXPECT_EQ(game.TextOf("Outcome"), WinningText);
    EXPECT_FALSE(game.IsShown("Score"));
}

TEST_F(RescueGame, KEndsTheGameUntilItIsReplayed) {
    game.RunSeconds(0.5f);
    game.PressKey(KeyCode::K);
    // Return after the end must not put another character under control.
    game.PressKey(KeyCode::Return);
    game.RunSeconds(1.f);
    game.Screenshot("rescue-souls");
    EXPECT_THAT(Steered(), IsEmpty());
    game.RunSeconds(1.1f);
    EXPECT_EQ(game.TextOf("Outcome"), "Game Over!");
    game.Tap("Replay");
    // A count of three shows that the replay brings back the lost characters and leaves no old
    // ones beside them.
    EXPECT_EQ(Scenes::FindAll<GameCharacter>().size(), 3u);
    EXPECT_THAT(Steered(), ElementsAre("Ada"));
}

TEST_F(RescueGame, TheCharactersSurviveTheEditorOpeningAndClosing) {
    // A restart followed at once by a stop must leave the level playable, as the first walk below
    // shows.
    Rules().RestartGame();
    Rules().StopGame();
    game.RunSeconds(0.5f);
    const Vec3 start = Find("Ada").Position();
    for (int round = 0; round < 2; ++round) {
        game.HoldKey(KeyCode::W, 0.6f);
        EXPECT_GT(Distance(Find("Ada").Position(), start), 0.5f);
        Rules().Object().SendMessage("OnScenewrightOpened");
        // K is pressed while the editor is open, when it must cost no character. The count
        // includes inactive ones, so it holds even for those switched off.
        game.PressKey(KeyCode::K);
        game.RunSeconds(0.3f);
        EXPECT_EQ(Scenes::FindAll<GameCharacter>(Inactive::Include).size(), 3u);
        EXPECT_LT(Distance(Find("Ada").Position(), start), 0.05f);
        EXPECT_FALSE(game.IsShown("Score"));
        // An index of 9 is out of range for three characters. Closing the editor has to begin
        // again with the first.
        Rules().CurrentIndex = 9;
        Rules().Object().SendMessage("OnScenewrightClosed");
        game.RunSeconds(0.3f);
        EXPECT_THAT(Steered(), ElementsAre("Ada"));
    }

    // No frame runs between these calls, so the start asked for by the closing is still pending
    // when the editor opens again.
    Rules().OnScenewrightOpened();
    Rules().OnScenewrightClosed();
    Rules().OnScenewrightOpened();
    game.RunFrames(3);
    EXPECT_FALSE(game.IsShown("Score")) << "a stop cancels the pending start";
}

TEST_F(RescueGame, WithoutCharactersItIsOverAtOnce) {
    // The characters are gone before the keys are pressed, so stepping forwards and backwards
    // meets an empty list.
    for (GameCharacter* character : Scenes::FindAll<GameCharacter>()) DestroyImmediate(&character->Object());
    game.PressKey(KeyCode::Return);
    game.PressKey(KeyCode::Backspace);
    EXPECT_EQ(game.TextOf("Outcome"), "Game Over!");
}

TEST_F(RescueGame, AllThreeCrossByTheFerry) {
    game.RunSeconds(0.5f);
    RescueEverybody();
    EXPECT_EQ(game.TextOf("Outcome"), WinningText);
}

} // namespace
