/*
 * Plays the rescue level through the input feed, turning places in the world into keys that are
 * held or let go. A walk is a condition that the game checks again and again while it runs, and
 * each check sets the keys anew from the camera's view. The full rescue is built from choosing a
 * character, walking and waiting for the ferry, in an order that keeps one character at a button
 * while another crosses.
 */
#include "play/RescuePlayer.h"

#include "editor/demo/rescue/GameCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

using Quorvex::Blockling::GameCharacter;

Transform& RescuePlayer::Find(std::string_view name) {
    SceneObject* found = Scenes::FindByName(name);
    // Throwing names the missing object and spares the callers a null check.
    if (!found) throw std::runtime_error("there is no " + std::string(name));
    return found->GetTransform();
}

std::vector<std::string> RescuePlayer::Steered() {
    std::vector<std::string> names;
    for (const GameCharacter* character : Scenes::FindAll<GameCharacter>())
        if (character->HandleInput()) names.push_back(character->Object().Name);
    return names;
}

void RescuePlayer::Steer(const std::string& name) {
    // After a rescue there can be a moment in which nobody is steered, and at(0) would throw on
    // the empty list.
    game.Await("a character to steer", [] { return Steered().size() == 1; });
    // Return goes one character further, so three presses cover the round of three; from Ada to Cy
    // it takes two.
    for (int tries = 0; tries < 3 && Steered().at(0) != name; ++tries) {
        game.PressKey(KeyCode::Return);
        game.RunFrames(2);
    }
}

void RescuePlayer::Hold(KeyCode key, bool down) {
    // Both insert and erase tell whether the set has changed, so a key is sent when its state
    // changes and not on each check of a walk.
    if (down ? _held.insert(key).second : _held.erase(key) > 0) InputFeed::Key(key, down);
}

void RescuePlayer::WalkTo(Vec3 place) {
    constexpr float CloseEnough = 0.55f, SlowWithin = 2.f, KeyThreshold = 0.2f, EdgeLookAhead = 0.5f;
    // One that falls off is destroyed on the way.
    const Ref<const Transform> walker = &Find(Steered().at(0));
    game.Await(
        "the end of a walk",
        [&] {
            // When the walker is gone, the target stands in for its position. The way is then
            // zero, which ends the walk and lets go of the keys.
            const Vec3 position = walker ? walker->Position() : place;
            const Vec3 way = (place - position).WithY(0.f);
            const bool walking = way.Length() > CloseEnough && !Steered().empty();
            // The keys work relative to the view, so the camera's turn about the vertical is taken
            // out of the direction. With the camera turned by 90 degrees, a target along x becomes
            // straight ahead and needs W alone.
            const Quat view = Quat::Euler(0.f, Camera::Main()->GetTransform().EulerAngles().y, 0.f);
            const Vec3 seen = walking ? view.Inverse() * way.Normalized() : Vec3::Zero;
            const Ray ahead{position + (walker ? walker->Forward() : Vec3::Zero) * EdgeLookAhead + Vec3::Up * 0.5f,
                            Vec3::Down};
            // The direction has length 1, so a part above 0.2 counts. Within about 11 degrees of
            // an axis one key is held, and in between two are.
            Hold(KeyCode::W, seen.z > KeyThreshold);
            Hold(KeyCode::S, seen.z < -KeyThreshold);
            Hold(KeyCode::D, seen.x > KeyThreshold);
            Hold(KeyCode::A, seen.x < -KeyThreshold);
            // Walking for the last 2 units keeps the character from running past the 0.55 that
            // counts as arrival.
            Hold(KeyCode::LeftShift, walking && way.Length() < SlowWithin);
            // The ray starts 0.5 ahead and 0.5 up and reaches 0.5 below the feet. Finding nothing
            // there means an edge. The height limit lets go of Space once the jump has begun.
            Hold(KeyCode::Space, walking && !Physics::Raycast(ahead, 1.f) && position.y < 0.1f);
            return !walking;
        },
        20.f);
    game.RunSeconds(0.6f);
}

void RescuePlayer::AwaitFerry(const char* state) {
    game.Await(state, [&] { return Find("Ferry").GetComponent<Animator>()->CurrentState().IsName(state); });
    game.RunFrames(5);
}

void RescuePlayer::RescueEverybody() {
    // The dock is where the ferry lies now. It is kept as a value, because the ferry will be
    // elsewhere later.
    const Vec3 dock = Find("Ferry").Position(), goal = Find("Goal").Position();
    const auto comeToFerry = [&](const char* name) {
        Steer(name);
        WalkTo(Find("Start island").Position() + Vec3::Forward * 1.5f);
        WalkTo(Find("Near bank").Position());
    };
    // The helper steps on a button, and off it again once the passenger is ashore.
    const auto cross = [&](const char* passenger, const char* helper, Vec3 button, Vec3 ashore) {
        AwaitFerry("IdleBackward");
        Steer(passenger);
        WalkTo(dock);
        Steer(helper);
        WalkTo(button);
        AwaitFerry("IdleForward");
        Steer(passenger);
        WalkTo(ashore);
        Steer(helper);
        // Leaving the button lets the ferry return, which the next crossing waits for.
        WalkTo(button + Vec3::Left * 1.8f);
    };
    const Vec3 farBank = Find("Far bank").Position(), farButton = Find("Far button").Position();

    comeToFerry("Ada");
    WalkTo(dock);
    comeToFerry("Bo");
    cross("Ada", "Bo", Find("Near button").Position(), farBank.WithZ(farButton.z));
    // Ada waits beside the far button, not on it, to be the helper for the two who follow.
    Steer("Ada");
    WalkTo(farButton + Vec3::Left * 1.8f);
    comeToFerry("Cy");
    // Cy goes ashore 1.5 further left than Bo, who lands after him and needs the room.
    for (const char* passenger : {"Cy", "Bo"})
        cross(passenger, "Ada", farButton, farBank + Vec3::Left * (passenger[0] == 'C' ? 1.5f : 0.f));
    for (const char* name : {"Bo", "Cy", "Ada"}) {
        Steer(name);
        WalkTo(goal);
    }
    game.Await("the outcome", [&] { return game.IsShown("Outcome"); });
}
